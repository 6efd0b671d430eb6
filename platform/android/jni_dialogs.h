// The device dialogs on Android: the phone's own toast and alert dialog, built through JNI on
// the activity's UI thread (platform/dialogs.h). Built only for Android (the desktop build
// takes platform/*.cpp alone); see platform/android/README.md for what the Android build adds.
//
//   // in the Android program's entry, once the engine exists:
//   JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
//   JavaVM* vm = nullptr;
//   env->GetJavaVM(&vm);
//   engine.setDialogs(std::make_unique<eng::android::JniDialogs>(
//       vm, static_cast<jobject>(SDL_AndroidGetActivity())));
//
// A button's action runs on the UI thread, as the interface says: the game hands what it does
// to the main thread (Engine::handOver). The phone takes the back key and the taps while its
// dialog is up, so the engine's side of the interface keeps its defaults.
#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "platform/dialogs.h"

namespace eng::android {

class JniDialogs : public DeviceDialogs {
public:
    // `activity`: the current activity (a local or global reference; a global one is kept).
    JniDialogs(JavaVM* vm, jobject activity);
    ~JniDialogs() override;
    JniDialogs(const JniDialogs&) = delete;
    JniDialogs& operator=(const JniDialogs&) = delete;

    void ShowToast(const std::string& message, bool lenght_long) override;
    void ShowAlertDialog(AlertDialog dialog) override;

private:
    JavaVM* vm_;
    jobject activity_;  // global reference
};

// UTF-8 to a Java string. JNI's NewStringUTF takes "modified UTF-8", in which the emoji outside
// the first plane (such as U+1F44D) must be written as two surrogates; this converts to UTF-16
// instead. A byte that starts no UTF-8 sequence becomes U+FFFD.
jstring javaString(JNIEnv* env, const std::string& utf8);

}  // namespace eng::android
