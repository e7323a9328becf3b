/*
 * Holds the updater's script symbols, asset paths and editor class and method names as
 * compile-time text, with one function that gathers the paths to export. Several paths are spelled
 * out again inside others instead of being built from them, so moving a folder means changing each
 * literal that contains it.
 */
#pragma once

#include <array>
#include <string_view>

namespace game::WexoToolKitUpdater {

// Constants of the editor tooling that updates and exports the toolkit; nothing at run time reads them.
struct ConstData {
    static constexpr std::string_view WEXO_TOOLKIT_UPDATER_VERSION = "1.0.4";
    static constexpr std::string_view WEXO_TOOLKIT_SCRIPT_DEFINE = "WEXO_TOOLKIT";
    // The legacy symbols pair by prefix with the AMZ, GP and IOS symbols below, but neither text
    // can be derived from the other: OMNI_SHIM stands beside AMZ_PLATFORM.
    static constexpr std::string_view AMZ_KEY_SCRIPT_DEFINE_LEGACY = "OMNI_SHIM";
    static constexpr std::string_view GP_KEY_SCRIPT_DEFINE_LEGACY = "GP_MAX_MEDI";
    static constexpr std::string_view IOS_KEY_SCRIPT_DEFINE_LEGACY = "IOS_MAX_MEDI";
    static constexpr std::string_view AMZ_SCRIPT_DEFINE = "AMZ_PLATFORM";
    static constexpr std::string_view GP_SCRIPT_DEFINE = "GP_PLATFORM";
    static constexpr std::string_view IOS_SCRIPT_DEFINE = "IOS_PLATFORM";
    // Ends in a slash, so a file name can be appended directly; CONFIGS_PATH has none and needs a
    // separator first.
    static constexpr std::string_view STORE_CONFIGS_PATH = "Assets/WexoToolKitUpdater/SDKImporter/Editor/StoreConfigs/";
    static constexpr std::string_view CONFIGS_TEMP_PATH = "Assets/WexoToolKitUpdater/Resources/";
    static constexpr std::string_view CONFIGS_PATH = "Assets/Resources/ToolkitDataFiles";
    static constexpr std::string_view PROJECT_SETTINGS_PATH = "Assets/WexoToolKit/Editor/BuildPipeline/";
    static constexpr std::string_view REMOTE_CONFIG_CUSTOM_DATA_FOLDER_NAME = "RemoteConfigCustomData";
    static constexpr std::string_view WEXO_TOOLKIT_MAIN_FOLDER = "Assets/WexoToolKit";
    static constexpr std::string_view ENCRYPTED_KEYS_PATH = "Assets/EncryptedKeys.asset";
    static constexpr std::string_view BUILD_COMMAND_PATH = "Assets/Editor/BuildCommand";
    static constexpr std::string_view TOOLKIT_DATA_FILES_NAME = "ToolkitDataFiles";
    static constexpr std::string_view WEXO_TOOLKIT_UPDATER_MAIN_FOLDER = "Assets/WexoToolKitUpdater";
    static constexpr std::string_view CONFIGS_PATH_LEGACY = "Assets/Resources/WexoGames";
    static constexpr std::string_view TOOLKIT_DATA_FILES_NAME_LEGACY = "WexoGames";
    static constexpr std::string_view ANDROID_PLUGINS_PATH = "Assets/Plugins/Android";
    static constexpr std::string_view PROJECT_SETTINGS_PATH_SO = "Assets/WexoToolKit/Editor/BuildPipeline/ProjectSettingsSO.asset";
    // This class and the two methods below are named as text, so the compiler does not notice when
    // one of them is renamed.
    static constexpr std::string_view PRODUCT_CATALOG_EDITOR_CLASS = "Wexo.WexoToolKit.EditorScripts.ProductCatalogEditorWindow";
    static constexpr std::string_view APPLY_ALL_SETTINGS_METHOD = "ApplyAllSettings";
    static constexpr std::string_view MOVE_SUBS_METHOD = "MoveSubscriptionToSubscriptionDataCatalog";

    // The four paths exported with the toolkit.
    static constexpr std::array<std::string_view, 4> GetAllFilesToExportWexoToolkit() {
        // The second entry repeats the value of CONFIGS_PATH, so the two must change together. The
        // size is part of the return type: a fifth path needs it raised, and a removed one would
        // leave an empty view at the end.
        return {WEXO_TOOLKIT_MAIN_FOLDER, "Assets/Resources/ToolkitDataFiles", ENCRYPTED_KEYS_PATH, BUILD_COMMAND_PATH};
    }
};

} // namespace game::WexoToolKitUpdater
