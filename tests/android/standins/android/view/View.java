package android.view;

/** STAND-IN for android.view.View: the window insets' listener. */
public class View {
    public interface OnApplyWindowInsetsListener {
        WindowInsets onApplyWindowInsets(View v, WindowInsets insets);
    }

    private OnApplyWindowInsetsListener insetsListener;
    private int ownHandling;

    public void setOnApplyWindowInsetsListener(OnApplyWindowInsetsListener listener) {
        insetsListener = listener;
    }

    public WindowInsets onApplyWindowInsets(WindowInsets insets) {
        ownHandling++;
        return insets;
    }

    /** Stand-in only: the system lays the window out with these insets, as Android dispatches them. */
    public WindowInsets standInDispatch(WindowInsets insets) {
        return insetsListener != null ? insetsListener.onApplyWindowInsets(this, insets) : onApplyWindowInsets(insets);
    }

    /** Stand-in only: how often the view's own handling ran. */
    public int standInOwnHandling() {
        return ownHandling;
    }
}
