package android.view;

/** STAND-IN for android.view.DisplayCutout (API 28): its safe insets. */
public final class DisplayCutout {
    private final int left, top, right, bottom;

    /** Stand-in only: Android builds it from the display's shape. */
    public DisplayCutout(int left, int top, int right, int bottom) {
        this.left = left;
        this.top = top;
        this.right = right;
        this.bottom = bottom;
    }

    public int getSafeInsetLeft() {
        return left;
    }

    public int getSafeInsetTop() {
        return top;
    }

    public int getSafeInsetRight() {
        return right;
    }

    public int getSafeInsetBottom() {
        return bottom;
    }
}
