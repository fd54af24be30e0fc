package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.Window;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

import java.util.ArrayList;
import java.util.List;

/**
 * STAND-IN for android.app.Activity, for compiling and running the host
 * sources on a desktop JVM: only the members they use, with Android's
 * signatures. The UI thread is the calling thread; finish() is counted; back
 * goes to the registered callbacks as Android 13+ sends it.
 */
public class Activity extends Context {
    private boolean finishing;
    private int finishCalls;
    private final Window window = new Window();
    private final List<OnBackInvokedCallback> backCallbacks = new ArrayList<>();
    private final OnBackInvokedDispatcher backDispatcher = new OnBackInvokedDispatcher() {
        @Override
        public void registerOnBackInvokedCallback(int priority, OnBackInvokedCallback callback) {
            backCallbacks.add(callback);
        }

        @Override
        public void unregisterOnBackInvokedCallback(OnBackInvokedCallback callback) {
            backCallbacks.remove(callback);
        }
    };

    protected void onCreate(Bundle savedInstanceState) {}

    protected void onResume() {}

    protected void onStop() {}

    protected void onDestroy() {}

    public Window getWindow() {
        return window;
    }

    public OnBackInvokedDispatcher getOnBackInvokedDispatcher() {
        return backDispatcher;
    }

    public final void runOnUiThread(Runnable action) {
        action.run();
    }

    public void finish() {
        finishing = true;
        finishCalls++;
    }

    public boolean isFinishing() {
        return finishing;
    }

    /** Stand-in only: how often finish() ran. */
    public int standInFinishCalls() {
        return finishCalls;
    }

    /** Stand-in only: the back gesture, to the newest callback; false when none is registered. */
    public boolean standInBack() {
        if (backCallbacks.isEmpty()) return false;
        backCallbacks.get(backCallbacks.size() - 1).onBackInvoked();
        return true;
    }
}
