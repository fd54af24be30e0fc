package android.os;

/** STAND-IN for android.os.Build: the API level the host sources check. */
public final class Build {
    private Build() {}

    public static final class VERSION {
        private VERSION() {}

        /** Final on Android; here a test may set the level it plays (36 unless told). */
        public static int SDK_INT = 36;
    }
}
