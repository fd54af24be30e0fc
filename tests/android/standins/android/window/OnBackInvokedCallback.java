package android.window;

/** STAND-IN for android.window.OnBackInvokedCallback (API 33). */
public interface OnBackInvokedCallback {
    void onBackInvoked();
}
