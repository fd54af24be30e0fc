package android.content;

import android.media.AudioManager;

/** STAND-IN for android.content.Context: the system services the host uses. */
public class Context {
    public static final String AUDIO_SERVICE = "audio";

    private final AudioManager audio = new AudioManager();

    public Object getSystemService(String name) {
        return AUDIO_SERVICE.equals(name) ? audio : null;
    }
}
