#pragma once

#include <filesystem>
#include <string>

namespace game {

// A build step of the project, never run by the game: writes the code-shrinker rules that keep the
// product-analytics service's Android classes in a shrunk phone build.
class DevToDevBuildPipelineHelper {
public:
    // The rules file, relative to the project folder.
    static constexpr const char* PROGUARD_PATH = "Assets/Plugins/Android/proguard-user.txt";
    // The service's Android package that the rules keep.
    static constexpr const char* ANDROID_PACKAGE = "com.devtodev";

    // Writes the rules under the current folder.
    static void CreateProguard();
    // Writes the whole rules file under `projectFolder` for `androidPackage`, making missing folders
    // and replacing any earlier content. File-system errors reach the caller as
    // std::filesystem::filesystem_error.
    static void CreateProguard(const std::filesystem::path& projectFolder, const std::string& androidPackage);
};

} // namespace game
