package android.os;

/** STAND-IN for android.os.Bundle: the host sources only pass it on. */
public final class Bundle {}
