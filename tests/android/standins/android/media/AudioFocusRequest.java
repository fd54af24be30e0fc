package android.media;

/** STAND-IN for android.media.AudioFocusRequest (API 26): keeps its listener. */
public final class AudioFocusRequest {
    final AudioManager.OnAudioFocusChangeListener listener;
    final boolean pausesWhenDucked;

    private AudioFocusRequest(AudioManager.OnAudioFocusChangeListener listener, boolean pausesWhenDucked) {
        this.listener = listener;
        this.pausesWhenDucked = pausesWhenDucked;
    }

    public static final class Builder {
        private AudioManager.OnAudioFocusChangeListener listener;
        private boolean pausesWhenDucked;

        public Builder(int focusGain) {}

        public Builder setAudioAttributes(AudioAttributes attributes) {
            return this;
        }

        public Builder setWillPauseWhenDucked(boolean pauseOnDuck) {
            pausesWhenDucked = pauseOnDuck;
            return this;
        }

        public Builder setOnAudioFocusChangeListener(AudioManager.OnAudioFocusChangeListener listener) {
            this.listener = listener;
            return this;
        }

        public AudioFocusRequest build() {
            return new AudioFocusRequest(listener, pausesWhenDucked);
        }
    }
}
