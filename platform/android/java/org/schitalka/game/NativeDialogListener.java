package org.schitalka.game;

import android.content.DialogInterface;

/**
 * A device dialog's listener: its buttons and its dismissal call back into native code, on the
 * UI thread. What it calls is released once the dialog is gone.
 */
final class NativeDialogListener
        implements DialogInterface.OnClickListener, DialogInterface.OnCancelListener, DialogInterface.OnDismissListener {
    private long handle;

    NativeDialogListener(long handle) {
        this.handle = handle;
    }

    @Override
    public void onClick(DialogInterface dialog, int which) {
        if (handle != 0) nativeClick(handle, which);
    }

    @Override
    public void onCancel(DialogInterface dialog) {
        if (handle != 0) nativeCancel(handle);
    }

    @Override
    public void onDismiss(DialogInterface dialog) {
        long h = handle;
        handle = 0;
        if (h != 0) nativeRelease(h);
    }

    private static native void nativeClick(long handle, int which);

    private static native void nativeCancel(long handle);

    private static native void nativeRelease(long handle);
}
