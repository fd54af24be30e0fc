package com.tovelark.game;

import android.content.Context;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.os.Build;

/**
 * The game's audio focus: asked for whenever the game comes to the
 * foreground, given up when it leaves. Every change goes to the game, which
 * pauses its music and effects on a loss, lowers them for a transient loss
 * that may duck, and goes on at a gain. The game ducks itself (the system's
 * automatic ducking is declined), so every Android version sounds the same.
 */
final class AudioFocus implements AudioManager.OnAudioFocusChangeListener {
    private final AudioManager manager;
    private AudioFocusRequest request;  // API 26+

    AudioFocus(Context context) {
        manager = (AudioManager) context.getSystemService(Context.AUDIO_SERVICE);
    }

    void request() {
        if (manager == null) return;
        int result;
        if (Build.VERSION.SDK_INT >= 26) {
            if (request == null) {
                AudioAttributes attributes = new AudioAttributes.Builder()
                        .setUsage(AudioAttributes.USAGE_GAME)
                        .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                        .build();
                request = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                        .setAudioAttributes(attributes)
                        .setWillPauseWhenDucked(true)
                        .setOnAudioFocusChangeListener(this)
                        .build();
            }
            result = manager.requestAudioFocus(request);
        } else {
            result = legacyRequest();
        }
        // Refused (a call goes on): silent until a gain arrives.
        GameNotices.audioFocus(result == AudioManager.AUDIOFOCUS_REQUEST_GRANTED
                ? GameNotices.FOCUS_FULL : GameNotices.FOCUS_LOST);
    }

    void abandon() {
        if (manager == null) return;
        if (Build.VERSION.SDK_INT >= 26) {
            if (request != null) manager.abandonAudioFocusRequest(request);
        } else {
            legacyAbandon();
        }
    }

    @Override
    public void onAudioFocusChange(int change) {
        switch (change) {
            case AudioManager.AUDIOFOCUS_GAIN:
                GameNotices.audioFocus(GameNotices.FOCUS_FULL);
                break;
            case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK:
                GameNotices.audioFocus(GameNotices.FOCUS_DUCKED);
                break;
            case AudioManager.AUDIOFOCUS_LOSS:
            case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT:
                GameNotices.audioFocus(GameNotices.FOCUS_LOST);
                break;
            default:
                break;
        }
    }

    @SuppressWarnings("deprecation")  // the only way before API 26
    private int legacyRequest() {
        return manager.requestAudioFocus(this, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN);
    }

    @SuppressWarnings("deprecation")
    private void legacyAbandon() {
        manager.abandonAudioFocus(this);
    }
}
