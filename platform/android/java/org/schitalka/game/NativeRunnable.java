package org.schitalka.game;

/** Native work handed to the activity's UI thread (Activity.runOnUiThread): runs it there, once. */
final class NativeRunnable implements Runnable {
    private long handle;

    NativeRunnable(long handle) {
        this.handle = handle;
    }

    @Override
    public void run() {
        long h = handle;
        handle = 0;
        if (h != 0) nativeRun(h);
    }

    private static native void nativeRun(long handle);
}
