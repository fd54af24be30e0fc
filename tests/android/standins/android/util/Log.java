package android.util;

import java.util.ArrayList;
import java.util.List;

/**
 * STAND-IN for android.util.Log, for the desktop JVM: keeps every line as
 * "TAG: message" so that tests can read what the host sources logged.
 */
public final class Log {
    private static final List<String> lines = new ArrayList<>();

    private Log() {}

    public static int i(String tag, String message) {
        return keep(tag, message);
    }

    public static int w(String tag, String message) {
        return keep(tag, message);
    }

    private static synchronized int keep(String tag, String message) {
        lines.add(tag + ": " + message);
        return 0;
    }

    /** Stand-in only: every kept line, one per line. */
    public static synchronized String standInLines() {
        return String.join("\n", lines);
    }

    /** Stand-in only: forget the kept lines. */
    public static synchronized void standInClear() {
        lines.clear();
    }
}
