package android.app;

import android.os.Bundle;

/**
 * STAND-IN for android.app.Activity, for compiling and running the host
 * sources on a desktop JVM: only the members they use, with Android's
 * signatures. The UI thread is the calling thread; finish() is counted.
 */
public class Activity {
    private boolean finishing;
    private int finishCalls;

    protected void onCreate(Bundle savedInstanceState) {}

    protected void onDestroy() {}

    public final void runOnUiThread(Runnable action) {
        action.run();
    }

    public void finish() {
        finishing = true;
        finishCalls++;
    }

    public boolean isFinishing() {
        return finishing;
    }

    /** Stand-in only: how often finish() ran. */
    public int standInFinishCalls() {
        return finishCalls;
    }
}
