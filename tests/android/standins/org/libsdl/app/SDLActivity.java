package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

import java.util.ArrayList;
import java.util.List;

/**
 * STAND-IN for SDL's org.libsdl.app.SDLActivity (the real one comes with
 * SDL's release sources, put in place by android/fetch-sources.sh): only the
 * members the host activity overrides or calls, with SDL's signatures. SDL's
 * key methods are native; here they keep the key codes they were given.
 */
public class SDLActivity extends Activity {
    private static final List<String> keys = new ArrayList<>();

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onResume() {
        super.onResume();
    }

    @Override
    protected void onStop() {
        super.onStop();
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

    public static synchronized void onNativeKeyDown(int keycode) {
        keys.add("down " + keycode);
    }

    public static synchronized void onNativeKeyUp(int keycode) {
        keys.add("up " + keycode);
    }

    /** Stand-in only: the keys SDL was given since the last call, as "down 4,up 4". */
    public static synchronized String standInTakeKeys() {
        String taken = String.join(",", keys);
        keys.clear();
        return taken;
    }
}
