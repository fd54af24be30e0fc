package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

/**
 * STAND-IN for SDL's org.libsdl.app.SDLActivity (the real one comes with
 * SDL's release sources, put in place by android/fetch-sources.sh): only the
 * members the host activity overrides or calls, with SDL's signatures.
 */
public class SDLActivity extends Activity {
    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        super.onDestroy();
    }

    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    protected String[] getArguments() {
        return new String[0];
    }
}
