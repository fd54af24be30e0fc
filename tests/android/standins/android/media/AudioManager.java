package android.media;

/**
 * STAND-IN for android.media.AudioManager: the focus calls, with Android's
 * constants. A test decides whether a request is granted and plays the
 * system's focus changes to the listener that holds the focus.
 */
public class AudioManager {
    public static final int STREAM_MUSIC = 3;
    public static final int AUDIOFOCUS_GAIN = 1;
    public static final int AUDIOFOCUS_LOSS = -1;
    public static final int AUDIOFOCUS_LOSS_TRANSIENT = -2;
    public static final int AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3;
    public static final int AUDIOFOCUS_REQUEST_FAILED = 0;
    public static final int AUDIOFOCUS_REQUEST_GRANTED = 1;

    public interface OnAudioFocusChangeListener {
        void onAudioFocusChange(int focusChange);
    }

    private static boolean granting = true;
    private static OnAudioFocusChangeListener holder;
    private static int requests;
    private static boolean holderDucksItself;

    public int requestAudioFocus(AudioFocusRequest request) {
        requests++;
        holderDucksItself = request.pausesWhenDucked;
        return grant(request.listener);
    }

    public int requestAudioFocus(OnAudioFocusChangeListener listener, int streamType, int durationHint) {
        requests++;
        holderDucksItself = true;  // before API 26 every app ducks itself
        return grant(listener);
    }

    public int abandonAudioFocusRequest(AudioFocusRequest request) {
        if (holder == request.listener) holder = null;
        return AUDIOFOCUS_REQUEST_GRANTED;
    }

    public int abandonAudioFocus(OnAudioFocusChangeListener listener) {
        if (holder == listener) holder = null;
        return AUDIOFOCUS_REQUEST_GRANTED;
    }

    private static synchronized int grant(OnAudioFocusChangeListener listener) {
        if (!granting) return AUDIOFOCUS_REQUEST_FAILED;
        holder = listener;
        return AUDIOFOCUS_REQUEST_GRANTED;
    }

    /** Stand-in only: whether later requests are granted; forgets the holder and the count. */
    public static synchronized void standInReset(boolean grantRequests) {
        granting = grantRequests;
        holder = null;
        requests = 0;
    }

    /** Stand-in only: the system changes the focus of the app holding it; false if none does. */
    public static synchronized boolean standInChange(int focusChange) {
        if (holder == null) return false;
        holder.onAudioFocusChange(focusChange);
        return true;
    }

    /** Stand-in only: requests since the last reset. */
    public static synchronized int standInRequests() {
        return requests;
    }

    /** Stand-in only: whether the holder declined the system's automatic ducking. */
    public static synchronized boolean standInHolderDucksItself() {
        return holderDucksItself;
    }
}
