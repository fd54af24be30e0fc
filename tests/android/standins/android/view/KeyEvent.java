package android.view;

/** STAND-IN for android.view.KeyEvent: the key codes the host sources name. */
public class KeyEvent {
    public static final int KEYCODE_BACK = 4;
}
