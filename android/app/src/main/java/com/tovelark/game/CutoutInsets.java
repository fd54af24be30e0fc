package com.tovelark.game;

import android.app.Activity;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowManager;

/**
 * The display cutout's safe insets for the game (API 28+): the game draws
 * over the whole screen, short edges included (edge to edge is enforced from
 * API 35 anyway), and keeps its controls clear of a punch-hole camera. The
 * insets go to the game at once and again whenever they change (the screen
 * turned the other way up, a fold opened).
 */
final class CutoutInsets implements View.OnApplyWindowInsetsListener {
    private int left = -1, top = -1, right = -1, bottom = -1;  // none passed yet

    static void watch(Activity activity) {
        if (Build.VERSION.SDK_INT < 28) return;  // no cutouts before Android 9
        Window window = activity.getWindow();
        WindowManager.LayoutParams attributes = window.getAttributes();
        attributes.layoutInDisplayCutoutMode = WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        window.setAttributes(attributes);
        window.getDecorView().setOnApplyWindowInsetsListener(new CutoutInsets());
    }

    @Override
    public WindowInsets onApplyWindowInsets(View view, WindowInsets insets) {
        DisplayCutout cutout = insets.getDisplayCutout();
        if (cutout == null) {
            pass(0, 0, 0, 0);
        } else {
            pass(cutout.getSafeInsetLeft(), cutout.getSafeInsetTop(), cutout.getSafeInsetRight(),
                    cutout.getSafeInsetBottom());
        }
        return view.onApplyWindowInsets(insets);  // the view's own handling goes on
    }

    private void pass(int l, int t, int r, int b) {
        if (l == left && t == top && r == right && b == bottom) return;
        left = l;
        top = t;
        right = r;
        bottom = b;
        GameNotices.safeInsets(l, t, r, b);
    }
}
