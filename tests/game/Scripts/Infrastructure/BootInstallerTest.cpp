/*
 * Checks how the boot installer turns lists of type names into calls of static initialisers.
 * SetUp() registers small test types under full names and hooks the two lists up to the installer;
 * a test fills the lists and calls InstallBindings(). Each initialiser adds its name to a shared
 * list, so the tests can compare which ones ran and in what order. Entries that cannot be used
 * must produce an error and leave the rest running.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Infrastructure/BootInstaller.h"
#include "game/Scripts/Infrastructure/IService.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// The initialisers are static and have no object to write to, hence a global. It outlives each
// test, so SetUp() empties it.
std::vector<std::string> g_installed;

struct FirstService : IService {
    static void InitializeService(engine::DiContainer&, engine::Transform*) { g_installed.push_back("FirstService"); }
};
struct SecondService : IService {
    static void InitializeService(engine::DiContainer&, engine::Transform*) { g_installed.push_back("SecondService"); }
};
// Has no InitializeService, yet it can still be registered: the lack is reported only when the
// installer reaches it.
struct SilentService : IService {};
struct OnlyModule : IModule {
    static void InitializeModule(engine::DiContainer&) { g_installed.push_back("OnlyModule"); }
};

class BootInstallerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_installed.clear();
        BootTypeRegistry::Register<FirstService>("test::FirstService");
        BootTypeRegistry::Register<SecondService>("test::SecondService");
        BootTypeRegistry::Register<SilentService>("test::SilentService");
        BootTypeRegistry::Register<OnlyModule>("test::OnlyModule");
        installer = engine::GameObject::Create("Boot")->AddComponent<BootInstaller>();
        // The installer gets plain pointers to fixture members, so they must be set before
        // InstallBindings() and the fixture must outlive its use.
        installer->serviceSearcher = &services;
        installer->moduleSearcher = &modules;
    }

    // Pairs a short name with the registered full name. A failed lookup is logged with the short
    // one, a missing initialiser with the full one.
    static ServiceInfo Service(const std::string& name) { return {{name, "test::" + name}}; }
    static ModuleInfo Module(const std::string& name) { return {{name, "test::" + name}}; }

    ServiceSearcher services;
    ModuleSearcher modules;
    BootInstaller* installer = nullptr;
    engine::DiContainer container;
};

TEST_F(BootInstallerTest, MissingOrWrongTypesAreLoggedAndSkippedAndServicesComeFirst) {
    modules.itemInfos = {Module("OnlyModule"), Module("FirstService")};
    // "Vanished" was never registered, and OnlyModule exists but is no service. Both fail the same
    // way, as does FirstService in the module list.
    services.itemInfos = {Service("Vanished"), Service("SecondService"), Service("OnlyModule"), Service("FirstService")};
    testsupport::LogCapture log(engine::LogLevel::Error);

    installer->InstallBindings(container);

    // The module list was filled first, yet OnlyModule runs last: services go first, each list in
    // its own order.
    EXPECT_EQ(g_installed, (std::vector<std::string>{"SecondService", "FirstService", "OnlyModule"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Cannot find type: Vanished", "Cannot find type: OnlyModule",
                                                   "Cannot find type: FirstService"}));
}

TEST_F(BootInstallerTest, ATypeWithoutItsInitialiserIsLoggedByFullName) {
    services.itemInfos = {Service("SilentService"), Service("FirstService")};
    testsupport::LogCapture log(engine::LogLevel::Error);

    installer->InstallBindings(container);

    EXPECT_EQ(g_installed, (std::vector<std::string>{"FirstService"}));
    EXPECT_TRUE(log.Has({"Cannot initialize service with type test::SilentService, cant find 'InitializeService' method"}));
}

TEST_F(BootInstallerTest, SearchListsRegisteredImplementersByKind) {
    services.Search();
    modules.Search();
    // A generic lambda, because the two lists hold different element types.
    auto names = [](const auto& infos) {
        std::vector<std::string> found;
        for (const auto& info : infos) found.push_back(info.ItemFullName);
        return found;
    };
    const std::vector<std::string> serviceNames = names(services.itemInfos);
    const std::vector<std::string> moduleNames = names(modules.itemInfos);
    // Only membership is checked, since the search also finds the game's own registered types and
    // their number may change.
    EXPECT_NE(std::find(serviceNames.begin(), serviceNames.end(), "game::StateMachineService"), serviceNames.end());
    EXPECT_EQ(std::find(serviceNames.begin(), serviceNames.end(), "test::OnlyModule"), serviceNames.end());
    EXPECT_NE(std::find(moduleNames.begin(), moduleNames.end(), "game::LevelController"), moduleNames.end());
    services.Reset();
    EXPECT_TRUE(services.itemInfos.empty());
}

} // namespace
