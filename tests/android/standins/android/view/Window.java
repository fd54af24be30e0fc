package android.view;

/** STAND-IN for android.view.Window: its attributes and its decor view. */
public class Window {
    private WindowManager.LayoutParams attributes = new WindowManager.LayoutParams();
    private final View decor = new View();

    public final WindowManager.LayoutParams getAttributes() {
        return attributes;
    }

    public void setAttributes(WindowManager.LayoutParams a) {
        attributes = a;
    }

    public View getDecorView() {
        return decor;
    }
}
