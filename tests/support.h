// Shared test helpers: a fresh settings folder per test and an engine built on it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace testing_support {

class TempDir;
using TestDir = TempDir;

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/schitalka-test-XXXXXX";
        const char* made = mkdtemp(tmpl);
        path_ = made ? made : "/tmp/schitalka-test";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// An engine with its own settings folder and (when built) the game's assets.
struct TestEngine {
    TempDir dir;
    std::unique_ptr<eng::Engine> engine;
    explicit TestEngine(bool withAssets = false, const std::string& language = "Russian") {
        eng::EngineOptions o;
        o.settingsDir = dir.path();
#ifdef SCHITALKA_ASSETS_DIR
        if (withAssets) o.assetsDir = SCHITALKA_ASSETS_DIR;
#endif
        o.language = language;
        o.storeLanguage = false;
        o.seed = 12345;
        engine = std::make_unique<eng::Engine>(o);
    }
    eng::Engine& operator*() { return *engine; }
    eng::Engine* operator->() { return engine.get(); }
};

}  // namespace testing_support
