/*
 * Checks the dependency container from binding to disposal: which object a contract and id answer,
 * when it is made, who owns it and what gets logged when it can't be made. Most checks compare
 * pointers or read two records: the journal, which test classes write to as they are made,
 * injected, disposed and freed, and logs, which a log hook fills. The later tests build GameObject
 * trees to check injection order against the wake-up calls, and then run installers. The fixture
 * connects both records before a test and detaches them after it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/support/PrefabTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's journal and is null between tests. Write does not check it, so
// an object that journals must be gone before TearDown clears it; locals of a test body are, since
// they die before TearDown runs.
std::vector<std::string>* g_journal = nullptr;
void Write(const std::string& line) { g_journal->push_back(line); }

// Two interfaces at different offsets inside Wallet, so a wrong cast shows as a wrong pointer.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual int Balance() const = 0;
};
class ISpender {
public:
    virtual ~ISpender() = default;
    virtual bool Spend(int amount) = 0;
};
class Wallet : public IBalance, public ISpender {
public:
    int Balance() const override { return _coins; }
    // A refused spend leaves the balance unchanged.
    bool Spend(int amount) override {
        if (amount > _coins) return false;
        _coins -= amount;
        return true;
    }

private:
    int _coins = 100;
};

// Counts how many were made.
struct Counted {
    // Counts constructions over all containers and never goes down, so SetUp sets it back to zero
    // for each test.
    static inline int made = 0;
    Counted() { ++made; }
};

// Journals its construction, Dispose and destruction under its name.
class Service : public IDisposable {
public:
    explicit Service(std::string name) : _name(std::move(name)) { Write("make " + _name); }
    ~Service() override { Write("free " + _name); }
    // Written separately from the destructor's line, so a test can tell a dispose pass over all
    // objects from disposing and freeing them one by one.
    void Dispose() override { Write("dispose " + _name); }
    const std::string& label() const { return _name; }

private:
    std::string _name;
};

// Not disposable: only its destruction is journalled.
class Plain {
public:
    // Being the only constructor that builds from scratch, it leaves the container unable to make
    // a Plain without a factory or an instance.
    explicit Plain(std::string name) : _name(std::move(name)) {}
    ~Plain() { Write("free " + _name); }

private:
    std::string _name;
};

// Color::Red and Team::Red are both 0 and differ only in type, so an id compared by number alone
// would mix them up.
enum class Color { Red = 0, Green = 1 };
enum class Team { Red = 0, Blue = 1 };

class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        Counted::made = 0;
        _level = Log::GetLevel();
        Log::SetLevel(LogLevel::None);
        // Keeps messages from Warning upwards. The hook captures this fixture, so it has to be
        // removed before the fixture is destroyed.
        _hook = Log::AddHook([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) logs.emplace_back(message);
        });
    }
    void TearDown() override {
        World::Reset();
        PrefabTestAccess::Clear();
        Log::RemoveHook(_hook);
        Log::SetLevel(_level);
        // Cleared after the world reset, so that a Write during that reset still has a target.
        g_journal = nullptr;
    }

    std::vector<std::string> journal;
    std::vector<std::string> logs;

private:
    std::uint64_t _hook = 0;
    LogLevel _level = LogLevel::Info;
};

TEST_F(DiContainerTest, SingleAnswersOneObjectAndTransientANewOneEachTime) {
    DiContainer container;
    container.Bind<Counted>().WithId("single").AsSingle();
    container.Bind<Counted>().WithId("transient").AsTransient();

    Counted* single = container.Resolve<Counted>("single");
    EXPECT_EQ(container.Resolve<Counted>("single"), single);
    Counted* transient = container.Resolve<Counted>("transient");
    EXPECT_NE(container.Resolve<Counted>("transient"), transient);
    EXPECT_NE(transient, single);
    // One object for the single binding, resolved twice, and two for the transient one.
    EXPECT_EQ(Counted::made, 3);
}

TEST_F(DiContainerTest, OneSingleBindingServesEveryContractWithTheRightPointer) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<Wallet, IBalance, ISpender>().AsSingle();

    Wallet* wallet = container.Resolve<Wallet>();
    ASSERT_NE(wallet, nullptr);
    // The cast moves the pointer to the interface's own part of Wallet, so handing out the Wallet
    // address unchanged for each contract would fail here.
    EXPECT_EQ(container.Resolve<IBalance>(), static_cast<IBalance*>(wallet));
    EXPECT_EQ(container.Resolve<ISpender>(), static_cast<ISpender*>(wallet));
    EXPECT_TRUE(container.Resolve<ISpender>()->Spend(30));
    // 30 is spent through one interface and the other reads 100 - 30 = 70, so both reach the same
    // Wallet.
    EXPECT_EQ(container.Resolve<IBalance>()->Balance(), 70);

    DiContainer interfacesOnly;
    interfacesOnly.BindInterfacesTo<Wallet, ISpender>().AsSingle();
    EXPECT_FALSE(interfacesOnly.HasBinding<Wallet>());
    EXPECT_TRUE(interfacesOnly.HasBinding<ISpender>());
}

TEST_F(DiContainerTest, LazyBindingsAreMadeOnFirstResolveAndNonLazyOnesByResolveNonLazy) {
    DiContainer container;
    container.Bind<Counted>().WithId("lazy").AsSingle();
    container.Bind<Counted>().WithId("eager").AsSingle().NonLazy();
    container.Bind<Counted>().WithId("eagerTransient").AsTransient().NonLazy();
    EXPECT_EQ(Counted::made, 0);

    container.ResolveNonLazy();
    // The two NonLazy bindings each made one object; "lazy" is still waiting. A transient binding
    // also gets just one object here, and the second call does not make another.
    EXPECT_EQ(Counted::made, 2);
    container.ResolveNonLazy(); // already made: nothing new
    EXPECT_EQ(Counted::made, 2);

    Counted* eager = container.Resolve<Counted>("eager");
    EXPECT_EQ(Counted::made, 2);
    container.Resolve<Counted>("lazy");
    EXPECT_EQ(Counted::made, 3);
    EXPECT_EQ(container.Resolve<Counted>("eager"), eager);
}

TEST_F(DiContainerTest, IdsSelectBindingsAndEnumIdsOfDifferentTypesDoNotCollide) {
    DiContainer container;
    // These are declared after the container and so are destroyed before it. That works because
    // FromInstance only borrows: the container must neither free them nor touch them when it goes.
    Plain none("none"), left("left"), right("right"), red("red"), teamRed("teamRed");
    container.Bind<Plain>().FromInstance(&none);
    container.Bind<Plain>().WithId("Left").FromInstance(&left);
    container.Bind<Plain>().WithId(std::string("Right")).FromInstance(&right);
    container.Bind<Plain>().WithId(Color::Red).FromInstance(&red);
    container.Bind<Plain>().WithId(Team::Red).FromInstance(&teamRed);

    struct Case {
        BindingId id;
        Plain* expected;
    };
    // The empty id stands for a binding made without WithId. "left" finds nothing because ids are
    // case-sensitive, and Color::Green and Team::Blue are both 1 but neither is bound.
    const std::vector<Case> cases = {
        {{}, &none}, {"Left", &left}, {"Right", &right}, {Color::Red, &red}, {Team::Red, &teamRed},
        {"left", nullptr}, {Color::Green, nullptr}, {Team::Blue, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.ToString());
        // TryResolve and HasBinding must agree for each id, including the ones that are missing.
        EXPECT_EQ(container.TryResolve<Plain>(c.id), c.expected);
        EXPECT_EQ(container.HasBinding<Plain>(c.id), c.expected != nullptr);
    }
    EXPECT_FALSE(container.HasBinding<Counted>());
    journal.clear();
}

TEST_F(DiContainerTest, ChildFallsBackToParentAndShadowsIt) {
    DiContainer project;
    Plain projectPlain("projectPlain"), scenePlain("scenePlain");
    project.Bind<Plain>().FromInstance(&projectPlain);
    project.Bind<Counted>().AsSingle();
    auto scene = project.CreateChild();
    EXPECT_EQ(scene->parent(), &project);

    // The child has no Counted of its own, so the parent makes and keeps the object, and both
    // containers answer the same pointer.
    EXPECT_EQ(scene->Resolve<Counted>(), project.Resolve<Counted>());
    EXPECT_TRUE(scene->HasBinding<Counted>());
    // A local binding wins over the parent's in the child only; the parent goes on answering its
    // own instance.
    scene->Bind<Plain>().FromInstance(&scenePlain);
    EXPECT_EQ(scene->Resolve<Plain>(), &scenePlain);
    EXPECT_EQ(project.Resolve<Plain>(), &projectPlain);

    scene->Bind<Service>().WithId("sceneOnly").FromFactory([](DiContainer&) { return new Service("s"); });
    EXPECT_FALSE(project.HasBinding<Service>("sceneOnly"));
    EXPECT_EQ(project.TryResolve<Service>("sceneOnly"), nullptr);
    journal.clear();
}

TEST_F(DiContainerTest, DisposingAChildDisposesThenFreesWhatItMadeInReverseOrder) {
    DiContainer project;
    project.Bind<Service>().WithId("project").FromFactory([](DiContainer&) { return new Service("project"); }).AsSingle();
    auto scene = project.CreateChild();
    Service borrowed("borrowed");
    scene->Bind<Service>().WithId("borrowed").FromInstance(&borrowed);
    scene->Bind<Service>().WithId("a").FromFactory([](DiContainer&) { return new Service("a"); }).AsSingle();
    int transients = 0;
    // The counter names each transient by creation, t1 and then t2, so their places in the
    // disposal order can be told apart.
    scene->Bind<Service>().WithId("t").FromMethod([&transients](DiContainer&) {
        return new Service("t" + std::to_string(++transients));
    }).AsTransient();
    scene->Bind<Plain>().FromFactory([](DiContainer&) { return new Plain("plain"); }).AsSingle();

    // The order of first resolve is the creation order, not the binding order.
    scene->Resolve<Service>("t");
    scene->Resolve<Service>("a");
    scene->Resolve<Service>("borrowed");
    scene->Resolve<Plain>();
    scene->Resolve<Service>("t");
    scene->Resolve<Service>("project");
    journal.clear();

    scene->Dispose();
    // The scene made t1, a, plain and t2, in that order. Disposal first walks them backwards
    // calling Dispose, skipping plain, which is not disposable, and then walks backwards again to
    // free them. Nothing is freed until all are disposed, so a Dispose may still use another
    // object. "borrowed" is absent because it was only lent, and "project" because the parent made
    // it.
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose t2", "dispose a", "dispose t1", "free t2", "free plain",
                                                 "free a", "free t1"}));
    EXPECT_TRUE(scene->IsDisposed());
    // The parent's single outlives the child through which it was first resolved.
    EXPECT_EQ(project.Resolve<Service>("project")->label(), "project");

    journal.clear();
    scene.reset(); // disposing twice does nothing
    EXPECT_TRUE(journal.empty());
    project.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose project", "free project"}));
    journal.clear();
}

TEST_F(DiContainerTest, DisposingTheParentFirstDetachesItsChildren) {
    auto project = std::make_unique<DiContainer>();
    project->Bind<Counted>().AsSingle();
    auto scene = project->CreateChild();
    scene->Bind<Service>().FromFactory([](DiContainer&) { return new Service("scene"); }).AsSingle();
    scene->Resolve<Service>();
    journal.clear();

    // Destroying the parent disposes the child's objects, but the child container itself still
    // belongs to the scene pointer and stays usable. It only loses its parent, so Counted, bound
    // in the parent, can no longer be found.
    project.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose scene", "free scene"}));
    EXPECT_EQ(scene->parent(), nullptr);
    EXPECT_EQ(scene->Resolve<Counted>(), nullptr);
    journal.clear();
}

class Shop {
public:
    Shop(ISpender* spender, Plain* gift, IBalance* balance) : spender(spender), gift(gift), balance(balance) {}
    ISpender* spender;
    Plain* gift;
    IBalance* balance;
};

TEST_F(DiContainerTest, FromConstructorResolvesTheConstructorArguments) {
    DiContainer container;
    Plain gift("gift");
    container.BindInterfacesAndSelfTo<Wallet, IBalance, ISpender>().AsSingle();
    container.Bind<Plain>().WithId(Color::Green).FromInstance(&gift);
    // The listed types follow the order of Shop's constructor parameters. A plain pointer is a
    // required dependency, WithId picks the binding under that id, and Optional accepts a missing
    // one.
    container.Bind<Shop>().FromConstructor<ISpender*, WithId<Plain, Color::Green>, Optional<IBalance>>().AsSingle();

    Shop* shop = container.Resolve<Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->spender, container.Resolve<ISpender>());
    EXPECT_EQ(shop->gift, &gift);
    EXPECT_EQ(shop->balance, container.Resolve<IBalance>());
    journal.clear();
}

// A plain service with a Construct method, made by FromNew.
class Greeter {
public:
    void Construct(Plain* plain, DiContainer* container) {
        _plain = plain;
        _container = container;
    }
    Plain* _plain = nullptr;
    DiContainer* _container = nullptr;
};

TEST_F(DiContainerTest, FromNewCallsAPublicConstructAndTheContainerResolvesToItself) {
    DiContainer container;
    Plain plain("p");
    container.Bind<Plain>().FromInstance(&plain);
    // With no From call, the container default-constructs the Greeter and then passes the
    // dependencies to Construct. DiContainer needs no binding, since the container answers itself.
    container.Bind<Greeter>().AsSingle();

    Greeter* greeter = container.Resolve<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->_plain, &plain);
    EXPECT_EQ(greeter->_container, &container);
    journal.clear();
}

// A Construct with one required and two optional dependencies.
class Consumer {
public:
    void Construct(Optional<Shop> shop, Plain* plain, Optional<Plain, "Left"> left) {
        _shop = shop;
        _plain = plain;
        _left = left;
    }
    // Starts as a non-null dummy that is never dereferenced, so a null afterwards proves that
    // Construct was called and passed null.
    Shop* _shop = reinterpret_cast<Shop*>(1);
    Plain* _plain = nullptr;
    Plain* _left = nullptr;
};

TEST_F(DiContainerTest, OptionalDependenciesAreNullWithoutAnErrorAndRequiredOnesLog) {
    DiContainer container;
    Plain left("left");
    container.Bind<Plain>().WithId("Left").FromInstance(&left);
    Consumer consumer;

    container.Call(&consumer, &Consumer::Construct);
    EXPECT_EQ(consumer._shop, nullptr);
    EXPECT_EQ(consumer._plain, nullptr);
    EXPECT_EQ(consumer._left, &left);
    // Only the required Plain without an id is reported. The binding under "Left" does not stand
    // in for it, and the missing Shop is optional and stays silent.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "[DiContainer] No binding for (anonymous namespace)::Plain");
    journal.clear();
}

TEST_F(DiContainerTest, MissingBindingsLogTheTypeAndIdAndTryResolveStaysQuiet) {
    DiContainer container;
    EXPECT_EQ(container.Resolve<IBalance>(), nullptr);
    EXPECT_EQ(container.Resolve<IBalance>(Team::Blue), nullptr);
    EXPECT_EQ(container.TryResolve<IBalance>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<IBalance>().empty());
    // The two Resolve calls account for both entries; TryResolve and ResolveAll add none. An enum
    // id is logged as its type and number, so Team::Blue appears as Team(1).
    EXPECT_EQ(logs, (std::vector<std::string>{"[DiContainer] No binding for (anonymous namespace)::IBalance",
                                              "[DiContainer] No binding for (anonymous namespace)::IBalance with id "
                                              "(anonymous namespace)::Team(1)"}));
}

TEST_F(DiContainerTest, ResolveAllAnswersLocalBindingsThenParentOnes) {
    DiContainer project;
    Plain a("a"), b("b"), c("c");
    project.Bind<Plain>().FromInstance(&a);
    auto scene = project.CreateChild();
    scene->Bind<Plain>().FromInstance(&b);
    scene->Bind<Plain>().FromInstance(&c);
    scene->Bind<Plain>().WithId("other").FromInstance(&a);

    // The child's own bindings come first in binding order, b then c, followed by the parent's a.
    // The binding under "other" is left out because the ids must match, so a appears once.
    EXPECT_EQ(scene->ResolveAll<Plain>(), (std::vector<Plain*>{&b, &c, &a}));
    EXPECT_EQ(project.ResolveAll<Plain>(), (std::vector<Plain*>{&a}));
    journal.clear();
}

// Two singles that need each other.
struct Chicken;
// Holds only a pointer, so the forward declaration of Chicken is enough here.
struct Egg {
    explicit Egg(Chicken* chicken) : chicken(chicken) {}
    Chicken* chicken;
};
struct Chicken {
    explicit Chicken(Egg* egg) : egg(egg) {}
    Egg* egg;
};

TEST_F(DiContainerTest, ACircularDependencyLogsInsteadOfRecursingForever) {
    DiContainer container;
    container.Bind<Egg>().FromConstructor<Chicken*>().AsSingle();
    container.Bind<Chicken>().FromConstructor<Egg*>().AsSingle();

    // Making the Egg asks for a Chicken, which asks for the Egg still being made. That inner
    // request logs and answers null, so the Chicken is finished without an egg and the Egg then
    // receives that Chicken. The cycle is cut at its innermost request, and the outer objects are
    // still made.
    Egg* egg = container.Resolve<Egg>();
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(egg->chicken, nullptr);
    EXPECT_EQ(egg->chicken->egg, nullptr);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs[0].find("[DiContainer] Circular dependency while making"), std::string::npos);
}

TEST_F(DiContainerTest, AMissingConstructorProviderLogs) {
    DiContainer container;
    container.Bind<Plain>(); // no default constructor and no From...
    EXPECT_EQ(container.Resolve<Plain>(), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("[DiContainer] No way to make (anonymous namespace)::Plain"), std::string::npos);
}

// ---- injection into objects ----

// Journals "<object>.<class>.<event>"; Construct takes what its class needs.
class BaseBehaviour : public Component {
public:
    // Names the parent class, which lets injection run the parent's Construct before this class's
    // own. The Construct methods are private and do not call each other.
    ENGINE_INJECT_CONSTRUCT(Component)
    Wallet* baseWallet = nullptr;

protected:
    void Awake() override { Write(name() + ".Awake"); }
    void OnEnable() override { Write(name() + ".OnEnable"); }

private:
    void Construct(Wallet* wallet) {
        baseWallet = wallet;
        Write(name() + ".Base.Construct");
    }
};

class DerivedBehaviour : public BaseBehaviour {
public:
    ENGINE_INJECT_CONSTRUCT(BaseBehaviour)
    Plain* plain = nullptr;

private:
    void Construct(Optional<Plain> plainArg) {
        plain = plainArg;
        // Judges the order by whether baseWallet is already set, so "after base" also depends on a
        // Wallet being bound.
        Write(name() + ".Derived.Construct" + (baseWallet ? " after base" : " before base"));
    }
};

// Builds root (Derived) -> child (Base) -> inactive grandchild (Base).
GameObject* BuildTree(Transform* parent) {
    GameObject* root = GameObject::Create("root", parent);
    root->AddComponent<DerivedBehaviour>();
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<BaseBehaviour>();
    GameObject* sleeper = GameObject::Create("sleeper", child->transform());
    // Deactivated before the component is added, so the component does not wake when it is
    // attached.
    sleeper->SetActive(false);
    sleeper->AddComponent<BaseBehaviour>();
    return root;
}

TEST_F(DiContainerTest, InstantiatedPrefabIsInjectedBaseFirstAndParentsFirstBeforeItWakes) {
    Prefab::Register("Tree", BuildTree);
    DiContainer container;
    container.Bind<Wallet>().AsSingle();

    GameObject* root = container.InstantiatePrefab("Tree");
    ASSERT_NE(root, nullptr);
    // Injection covers the whole tree before any Awake, so Awake can rely on injected fields. The
    // sleeper is injected too but gets no Awake or OnEnable while inactive. All Awake calls come
    // before the first OnEnable.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "root.Base.Construct", "root.Derived.Construct after base", "child.Base.Construct",
                           "sleeper.Base.Construct", "root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));
    Wallet* wallet = container.Resolve<Wallet>();
    EXPECT_EQ(root->GetComponent<DerivedBehaviour>()->baseWallet, wallet);
    EXPECT_EQ(root->GetComponent<DerivedBehaviour>()->plain, nullptr);
    // No Plain is bound, but DerivedBehaviour takes it as Optional, so nothing is logged.
    EXPECT_TRUE(logs.empty());
}

TEST_F(DiContainerTest, InjectGameObjectReachesInactiveObjects) {
    DiContainer container;
    container.Bind<Wallet>().AsSingle();
    GameObject* root = BuildTree(nullptr);
    // Built directly rather than through the container, the active objects have already woken up;
    // this drops those lines so that only the injection is compared.
    journal.clear();

    container.InjectGameObject(root);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Base.Construct", "root.Derived.Construct after base",
                                                 "child.Base.Construct", "sleeper.Base.Construct"}));
}

class Marker : public Component {
public:
    ENGINE_INJECT_CONSTRUCT(Component)
    Wallet* wallet = nullptr;
    void Construct(Wallet* w) { wallet = w; }
};

TEST_F(DiContainerTest, FromComponentInNewPrefabAnswersTheComponentOfAnInjectedInstance) {
    Prefab::Register("WithMarker", [](Transform* parent) {
        GameObject* root = GameObject::Create("markerRoot", parent);
        // The Marker sits on the child, so the container has to search below the root of the new
        // instance.
        GameObject::Create("markerChild", root->transform())->AddComponent<Marker>();
        return root;
    });
    Prefab::Register("Empty", [](Transform* parent) { return GameObject::Create("empty", parent); });
    GameObject* holder = GameObject::Create("holder");
    DiContainer container;
    container.Bind<Wallet>().AsSingle();
    container.Bind<Marker>().FromComponentInNewPrefab("WithMarker", holder->transform()).AsSingle();
    // Binding accepts a prefab that lacks the component; the error appears only when this id is
    // resolved.
    container.Bind<Marker>().WithId("broken").FromComponentInNewPrefab("Empty");

    Marker* marker = container.Resolve<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(container.Resolve<Marker>(), marker);
    EXPECT_EQ(marker->wallet, container.Resolve<Wallet>());
    // From markerChild up to markerRoot, then to the holder given as the parent in the binding.
    EXPECT_EQ(marker->transform()->parent()->parent(), holder->transform());
    EXPECT_TRUE(marker->isActiveAndEnabled());

    EXPECT_EQ(container.Resolve<Marker>("broken"), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("[DiContainer] Prefab Empty has no (anonymous namespace)::Marker"), std::string::npos);

    container.Dispose(); // prefab instances belong to the World, not the container
    // The Ref tells whether the component still exists, without reading through a pointer that
    // could be dangling.
    EXPECT_TRUE(Ref<Marker>(marker).IsAlive());
}

// ---- installers ----

class WalletInstaller : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.BindInterfacesAndSelfTo<Wallet, ISpender>().AsSingle(); }
};

class PlainInstaller : public MonoInstaller {
public:
    std::string label = "unset";
    void InstallBindings(DiContainer& container) override {
        // The label is read when the installer runs, so it must be set before InstallFrom. The
        // factory keeps its own copy and does not need the installer to be alive when the Plain is
        // made later.
        container.Bind<Plain>().WithId(label).FromFactory([label = label](DiContainer&) { return new Plain(label); });
    }
};

TEST_F(DiContainerTest, InstallersAddBindingsAndInstallFromRunsEveryMonoInstallerOfATree) {
    DiContainer container;
    container.Install<WalletInstaller>();
    EXPECT_TRUE(container.HasBinding<ISpender>());

    GameObject* context = GameObject::Create("context");
    context->AddComponent<PlainInstaller>()->label = "first";
    GameObject* inactive = GameObject::Create("inactive", context->transform());
    inactive->SetActive(false);
    inactive->AddComponent<PlainInstaller>()->label = "second";
    // Visits inactive objects as well, so "second" is bound although its object is switched off.
    container.InstallFrom(context);
    EXPECT_TRUE(container.HasBinding<Plain>("first"));
    EXPECT_TRUE(container.HasBinding<Plain>("second"));
    // A binding under "unset" would mean that an installer ran before its label was assigned.
    EXPECT_FALSE(container.HasBinding<Plain>("unset"));
}

} // namespace
