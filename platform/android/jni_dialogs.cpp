/*
 * Shows Android toasts and alert dialogs from native code through JNI. A public call packs its
 * work into a heap function and passes the address, as a Java long, to a Runnable that the
 * activity runs on its UI thread; nativeRun then executes and frees it. A dialog's listener
 * carries a second such address, an OpenDialog, which the click and cancel callbacks use and the
 * release callback frees. A JniDialogs must first be constructed on the main thread, because that
 * is where the helper classes are looked up.
 */
#include "platform/android/jni_dialogs.h"

#include <functional>
#include <vector>

namespace eng::android {
namespace {

// The helper classes of java/: a Runnable and a dialog listener that call back into native
// code with a handle (a pointer to what they run, owned by the native side until released).
constexpr const char* kRunnable = "org/schitalka/game/NativeRunnable";
// The package and class names are also part of the exported function names at the end, where
// underscores separate them, so a rename has to change both.
constexpr const char* kListener = "org/schitalka/game/NativeDialogListener";

// Android's numbers of the dialog buttons.
constexpr jint kButtonPositive = -1;
constexpr jint kButtonNegative = -2;

// The helpers' classes, found on the main thread (FindClass on another thread sees only the
// system's class loader) and kept.
jclass g_runnable = nullptr;
jclass g_listener = nullptr;

// The JNIEnv of this thread, attaching it when it is not yet.
JNIEnv* envOf(JavaVM* vm) {
    JNIEnv* env = nullptr;
    // A JNIEnv is valid only on its own thread, which is why it is asked for at each use and never
    // stored.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
#ifdef __ANDROID__
    jint attached = vm->AttachCurrentThread(&env, nullptr);  // the NDK's jni.h takes JNIEnv**
#else
    jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) return nullptr;
    return env;
}

// Clears a pending Java exception (a failed call shows nothing and breaks nothing).
bool failed(JNIEnv* env) {
    // Most JNI calls are not allowed while an exception is pending, so this has to follow a call
    // that may throw before the next one is made.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (failed(env) || !local) return nullptr;
    // The reference from FindClass is local to this thread and call; the global one can be used
    // later from the UI thread.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// Asks the activity to run `task` on its UI thread ("runOnUiThread" with a Runnable).
void runOnUiThread(JNIEnv* env, jobject activity, std::function<void(JNIEnv*)> task) {
    if (!g_runnable) return;
    // The heap copy outlives this call. From here exactly one side must free it: nativeRun after
    // running it, or this function if it could not be handed over.
    auto* handle = new std::function<void(JNIEnv*)>(std::move(task));
    jmethodID init = env->GetMethodID(g_runnable, "<init>", "(J)V");
    jobject runnable = init ? env->NewObject(g_runnable, init, reinterpret_cast<jlong>(handle)) : nullptr;
    if (failed(env) || !runnable) {
        delete handle;
        return;
    }
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID run = env->GetMethodID(activityClass, "runOnUiThread", "(Ljava/lang/Runnable;)V");
    // On the UI thread itself Android runs the Runnable at once, so after a successful call the
    // handle may already be freed and must not be used.
    if (run) env->CallVoidMethod(activity, run, runnable);
    if (failed(env) || !run) delete handle;  // never posted: it will not run
    // A native thread attached by hand does not return to Java, which would otherwise release
    // local references, so they are dropped explicitly.
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(runnable);
}

// What a dialog's listener calls back: its two buttons and its dismissal.
struct OpenDialog {
    ButtonListener positive, negative;
    std::function<void()> cancel;
};

}  // namespace

// Decodes UTF-8 into UTF-16 by hand because NewStringUTF expects Java's modified UTF-8, which
// encodes characters above U+FFFF differently. Malformed input becomes U+FFFD instead of failing
// the whole string.
jstring javaString(JNIEnv* env, const std::string& s) {
    std::vector<jchar> out;
    // Enough room without growing: a sequence yields no more UTF-16 units than it has bytes.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char b = byte(i);
        // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as
        // a stray continuation byte.
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = 0xFFFD;
        if (n > 0 && i + n <= s.size()) {
            // Keeps the payload bits of the first byte; each further byte adds six. For D0 AF that
            // is 0x10, then 0x10 << 6 | 0x2F = 0x42F.
            c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
            for (std::size_t k = 1; k < n; ++k) {
                if ((byte(i + k) & 0xC0) != 0x80) {
                    c = 0xFFFD;
                    // Only the bytes before the offending one are consumed, so it is decoded
                    // afresh. E2 82 41 gives U+FFFD and then the letter A.
                    n = k;
                    break;
                }
                c = (c << 6) | (byte(i + k) & 0x3F);
            }
        } else {
            // An invalid first byte or a sequence cut off by the end of the string uses up one
            // byte, so the loop always advances.
            n = 1;
        }
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // Splits into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give D83D and
            // lower ten bits DE00.
            c -= 0x10000;
            out.push_back(jchar(0xD800 + (c >> 10)));
            out.push_back(jchar(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(jchar(c));
        }
        i += n;
    }
    return env->NewString(out.data(), jsize(out.size()));
}

JniDialogs::JniDialogs(JavaVM* vm, jobject activity) : vm_(vm), activity_(nullptr) {
    JNIEnv* env = envOf(vm);
    if (!env) return;
    // The caller's reference may be local, so a global one is kept. It stays null when no JNIEnv
    // was obtained, and the other methods then do nothing.
    activity_ = env->NewGlobalRef(activity);
    if (!g_runnable) g_runnable = globalClass(env, kRunnable);
    if (!g_listener) g_listener = globalClass(env, kListener);
}

JniDialogs::~JniDialogs() {
    if (JNIEnv* env = activity_ ? envOf(vm_) : nullptr) env->DeleteGlobalRef(activity_);
}

void JniDialogs::ShowToast(const std::string& message, bool lenght_long) {
    JNIEnv* env = activity_ ? envOf(vm_) : nullptr;
    if (!env) return;
    // The task captures this handle, not a new reference, so the JniDialogs must live until its
    // posted tasks have run.
    jobject activity = activity_;
    runOnUiThread(env, activity, [activity, message, lenght_long](JNIEnv* ui) {
        jclass toast = ui->FindClass("android/widget/Toast");
        if (failed(ui) || !toast) return;
        jfieldID length = ui->GetStaticFieldID(toast, lenght_long ? "LENGTH_LONG" : "LENGTH_SHORT", "I");
        jint duration = length ? ui->GetStaticIntField(toast, length) : 0;
        jmethodID makeText = ui->GetStaticMethodID(
            toast, "makeText", "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;");
        jstring text = javaString(ui, message);
        jobject shown = makeText ? ui->CallStaticObjectMethod(toast, makeText, activity, text, duration) : nullptr;
        if (!failed(ui) && shown) {
            jmethodID show = ui->GetMethodID(toast, "show", "()V");
            if (show) ui->CallVoidMethod(shown, show);
            // The result does not matter here; the call clears an exception that would otherwise
            // surface in Java when the task returns.
            failed(ui);
        }
        if (shown) ui->DeleteLocalRef(shown);
        ui->DeleteLocalRef(text);
        ui->DeleteLocalRef(toast);
    });
}

void JniDialogs::ShowAlertDialog(AlertDialog d) {
    JNIEnv* env = activity_ ? envOf(vm_) : nullptr;
    if (!env) return;
    jobject activity = activity_;
    // std::function needs a copyable task, and the shared pointer lets it be copied without
    // copying the dialog's texts and actions.
    auto dialog = std::make_shared<AlertDialog>(std::move(d));
    runOnUiThread(env, activity, [activity, dialog](JNIEnv* ui) {
        const char* builderName = "android/app/AlertDialog$Builder";
        jclass builderClass = ui->FindClass(builderName);
        if (failed(ui) || !builderClass || !g_listener) return;
        jmethodID init = ui->GetMethodID(builderClass, "<init>", "(Landroid/content/Context;)V");
        jobject builder = init ? ui->NewObject(builderClass, init, activity) : nullptr;
        if (failed(ui) || !builder) return;
        const char* chain = "Landroid/app/AlertDialog$Builder;";
        auto call = [&](const char* name, const std::string& signature, auto... args) {
            // Every builder setter used here returns the builder, so the return type is appended
            // once: "(Z)" becomes "(Z)Landroid/app/AlertDialog$Builder;". A setter that is not
            // found is skipped and the dialog goes on without it.
            jmethodID m = ui->GetMethodID(builderClass, name, (signature + chain).c_str());
            if (!m) {
                failed(ui);
                return;
            }
            jobject same = ui->CallObjectMethod(builder, m, args...);
            if (same) ui->DeleteLocalRef(same);
            failed(ui);
        };
        // One listener for both buttons and the dismissal; it frees what it runs once the
        // dialog is gone ("onDismiss").
        auto* open = new OpenDialog{ButtonListener(dialog->positiveButtonAction), ButtonListener(dialog->negativeButtonAction),
                                    dialog->cancelAction};
        jmethodID listenerInit = ui->GetMethodID(g_listener, "<init>", "(J)V");
        jobject listener = listenerInit ? ui->NewObject(g_listener, listenerInit, reinterpret_cast<jlong>(open)) : nullptr;
        // No Java object holds the handle yet, so it is freed here.
        if (failed(ui) || !listener) {
            delete open;
            ui->DeleteLocalRef(builder);
            return;
        }
        jstring title = javaString(ui, dialog->title), message = javaString(ui, dialog->message);
        jstring yes = javaString(ui, dialog->positiveButtonText), no = javaString(ui, dialog->negativeButtonText);
        call("setTitle", "(Ljava/lang/CharSequence;)", title);
        call("setMessage", "(Ljava/lang/CharSequence;)", message);
        call("setPositiveButton", "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)", yes, listener);
        call("setNegativeButton", "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)", no, listener);
        call("setCancelable", "(Z)", jboolean(dialog->cancelable ? JNI_TRUE : JNI_FALSE));
        call("setOnCancelListener", "(Landroid/content/DialogInterface$OnCancelListener;)", listener);
        // A button press or a cancellation also ends in a dismissal, so the handle is still valid
        // in those callbacks and is freed last.
        call("setOnDismissListener", "(Landroid/content/DialogInterface$OnDismissListener;)", listener);
        jmethodID create = ui->GetMethodID(builderClass, "create", "()Landroid/app/AlertDialog;");
        jobject alert = create ? ui->CallObjectMethod(builder, create) : nullptr;
        if (!failed(ui) && alert) {
            jclass alertClass = ui->GetObjectClass(alert);
            // This setting belongs to the dialog, not to its builder, so it has to wait until
            // create has returned one.
            jmethodID outside = ui->GetMethodID(alertClass, "setCanceledOnTouchOutside", "(Z)V");
            if (outside) ui->CallVoidMethod(alert, outside, jboolean(dialog->canceledOnTouchOutside ? JNI_TRUE : JNI_FALSE));
            jmethodID show = ui->GetMethodID(alertClass, "show", "()V");
            if (show) ui->CallVoidMethod(alert, show);
            if (failed(ui) || !show) {
                // Never shown, so never dismissed: nothing will release the listener's work.
                delete open;
            }
            ui->DeleteLocalRef(alertClass);
            ui->DeleteLocalRef(alert);
        } else {
            // Without a dialog there is no dismissal to release the handle.
            delete open;
        }
        for (jobject o : {static_cast<jobject>(title), static_cast<jobject>(message), static_cast<jobject>(yes),
                          static_cast<jobject>(no), listener, builder, static_cast<jobject>(builderClass)})
            ui->DeleteLocalRef(o);
    });
}

}  // namespace eng::android

// ---- called by the helpers of java/, on the UI thread ----

extern "C" {

JNIEXPORT void JNICALL Java_org_schitalka_game_NativeRunnable_nativeRun(JNIEnv* env, jclass, jlong handle) {
    auto* task = reinterpret_cast<std::function<void(JNIEnv*)>*>(handle);
    if (!task) return;
    (*task)(env);
    // The handle is good for one run; the Java side must not pass it again.
    delete task;
}

JNIEXPORT void JNICALL Java_org_schitalka_game_NativeDialogListener_nativeClick(JNIEnv*, jclass, jlong handle,
                                                                                jint which) {
    auto* open = reinterpret_cast<eng::android::OpenDialog*>(handle);
    if (!open) return;
    // The button numbers tell the two actions apart, since both share one listener; other values
    // are ignored. Nothing is freed here, as the dismissal is still to come.
    if (which == eng::android::kButtonPositive) open->positive.onClick(open, which);
    else if (which == eng::android::kButtonNegative) open->negative.onClick(open, which);
}

JNIEXPORT void JNICALL Java_org_schitalka_game_NativeDialogListener_nativeCancel(JNIEnv*, jclass, jlong handle) {
    auto* open = reinterpret_cast<eng::android::OpenDialog*>(handle);
    // An empty function would throw when called, so a dialog without a cancel action is skipped.
    if (open && open->cancel) open->cancel();
}

JNIEXPORT void JNICALL Java_org_schitalka_game_NativeDialogListener_nativeRelease(JNIEnv*, jclass, jlong handle) {
    delete reinterpret_cast<eng::android::OpenDialog*>(handle);
}

}  // extern "C"
