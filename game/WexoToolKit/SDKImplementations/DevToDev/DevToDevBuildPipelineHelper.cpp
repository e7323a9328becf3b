/*
 * Writes a two-line rules file for one Android package, with the current folder and the default
 * package supplied by the overload without arguments.
 */
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevBuildPipelineHelper.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace game {

void DevToDevBuildPipelineHelper::CreateProguard() { CreateProguard(std::filesystem::current_path(), ANDROID_PACKAGE); }

void DevToDevBuildPipelineHelper::CreateProguard(const std::filesystem::path& projectFolder, const std::string& androidPackage) {
    const std::filesystem::path target = projectFolder / PROGUARD_PATH;
    // Opening the stream can create the file but not its folders.
    if (!std::filesystem::exists(target)) std::filesystem::create_directories(target.parent_path());
    // Cleared so that a nonzero value after the open does not stem from an earlier call; a value
    // still 0 is reported as EIO.
    errno = 0;
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::filesystem::filesystem_error("Could not open the shrinker rules", target,
                                                std::error_code(errno ? errno : EIO, std::generic_category()));
    }
    file << "-keep class " << androidPackage << ".** { *; }\n"
         << "-dontwarn " << androidPackage << ".**\n";
    // Flushed so that a failed write shows in the check below.
    file.flush();
    if (!file) {
        throw std::filesystem::filesystem_error("Could not write the shrinker rules", target,
                                                std::make_error_code(std::errc::io_error));
    }
}

} // namespace game
