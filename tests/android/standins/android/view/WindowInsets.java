package android.view;

/** STAND-IN for android.view.WindowInsets: the display cutout, if any. */
public final class WindowInsets {
    private final DisplayCutout cutout;

    /** Stand-in only: insets with this cutout (null: none). */
    public WindowInsets(DisplayCutout cutout) {
        this.cutout = cutout;
    }

    public DisplayCutout getDisplayCutout() {
        return cutout;
    }
}
