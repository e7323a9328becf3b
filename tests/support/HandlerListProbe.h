#pragma once

// The cases that break a handler list run under AddressSanitizer: a handler removing itself,
// removing another, adding during a call, raising recursively and destroying the list's owner
// during a call. Each list gets an adapter with the same shape:
//   struct Adapter { using Token = ...; template <class F> Token Add(F); bool Remove(Token);
//                    void Raise(); std::size_t Count() const; };
// and a binary instantiates the suite with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, HandlerListProbe, ::testing::Types<Adapter...>);

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

template <typename Adapter>
class HandlerListProbe : public ::testing::Test {
protected:
    std::unique_ptr<Adapter> owner = std::make_unique<Adapter>();
    std::vector<std::string> heard;
    int added = 0;
    bool adding = true;

    void Add100ThenNote() {
        owner->Add([probe = this] {
            if (probe->adding) {
                for (int i = 0; i < 100; ++i) probe->owner->Add([probe] { ++probe->added; });
                probe->adding = false;
            }
            probe->heard.push_back("a");
        });
    }
};

TYPED_TEST_SUITE_P(HandlerListProbe);

// The handler's own captures are read after it removes itself: a list that destroyed the running
// handler would be caught reading freed memory.
TYPED_TEST_P(HandlerListProbe, AHandlerRemovingItselfKeepsRunningAndIsGoneNextCall) {
    auto& list = *this->owner;
    auto& heard = this->heard;
    typename TypeParam::Token self = 0;
    list.Add([&heard] { heard.push_back("before"); });
    self = list.Add([&list, &self, &heard, name = std::string(40, 's')] {
        list.Remove(self);
        heard.push_back(name.substr(0, 4));
    });
    list.Add([&heard] { heard.push_back("after"); });

    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "ssss", "after"}));
    EXPECT_EQ(list.Count(), 2u);
    heard.clear();
    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(list.Remove(self)) << "a spent token removed something";
}

TYPED_TEST_P(HandlerListProbe, AHandlerRemovingAnotherStopsItInThatCall) {
    auto& list = *this->owner;
    auto& heard = this->heard;
    typename TypeParam::Token earlier = 0;
    typename TypeParam::Token later = 0;
    earlier = list.Add([&heard] { heard.push_back("earlier"); });
    list.Add([&] {
        heard.push_back("remover");
        list.Remove(earlier);
        list.Remove(later);
    });
    later = list.Add([&heard, name = std::string(40, 'l')] { heard.push_back(name); });

    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "remover"}));
    EXPECT_EQ(list.Count(), 1u);
    heard.clear();
    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
}

// Adding many handlers forces the list to grow under the running one, which then reads its
// capture: a single pointer, small enough to sit inside the list's own storage.
TYPED_TEST_P(HandlerListProbe, HandlersAddedDuringACallRunFromTheNextCall) {
    this->Add100ThenNote();
    auto& list = *this->owner;
    list.Add([probe = this] { probe->heard.push_back("b"); });

    list.Raise();
    EXPECT_EQ(this->heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(this->added, 0) << "a handler added during the call ran in it";
    list.Raise();
    EXPECT_EQ(this->added, 100);
    EXPECT_EQ(list.Count(), 102u);
}

TYPED_TEST_P(HandlerListProbe, ARecursiveCallRunsEveryLiveHandlerAndRemovalWaitsForTheOuterCall) {
    auto& list = *this->owner;
    auto& heard = this->heard;
    int depth = 0;
    typename TypeParam::Token self = 0;
    self = list.Add([&, name = std::string(40, 'r')] {
        const int mine = depth++;
        heard.push_back("recurser " + std::to_string(mine));
        if (mine == 0) list.Raise();
        list.Remove(self);
        heard.push_back(name.substr(0, 1) + std::to_string(mine));
    });
    list.Add([&heard, &depth] { heard.push_back("other " + std::to_string(depth)); });

    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"recurser 0", "recurser 1", "r1", "other 2", "r0", "other 2"}));
    EXPECT_EQ(list.Count(), 1u);
}

// The owner goes away inside a handler, which then still reads its captures; the handlers after it
// are not called, and nothing leaks.
TYPED_TEST_P(HandlerListProbe, DestroyingTheOwnerDuringACallEndsTheCallSafely) {
    auto& heard = this->heard;
    auto& owner = this->owner;
    auto watched = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = watched;
    owner->Add([&heard, watched] { heard.push_back("first"); });
    owner->Add([&owner, &heard, name = std::string(40, 'd')] {
        owner.reset();
        heard.push_back(name.substr(0, 1));
    });
    owner->Add([&heard, watched] { heard.push_back("never"); });
    watched.reset();

    owner->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "d"}));
    EXPECT_TRUE(watch.expired()) << "the destroyed list's handlers were not let go";
}

TYPED_TEST_P(HandlerListProbe, DestroyingTheOwnerDuringARecursiveCallEndsEveryLevel) {
    auto& heard = this->heard;
    auto& owner = this->owner;
    int depth = 0;
    owner->Add([&] {
        const int mine = depth++;
        if (mine == 0) owner->Raise();
        else owner.reset();
        heard.push_back("level " + std::to_string(mine));
    });
    owner->Add([&heard] { heard.push_back("never"); });

    owner->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"level 1", "level 0"}));
}

REGISTER_TYPED_TEST_SUITE_P(HandlerListProbe, AHandlerRemovingItselfKeepsRunningAndIsGoneNextCall,
                            AHandlerRemovingAnotherStopsItInThatCall, HandlersAddedDuringACallRunFromTheNextCall,
                            ARecursiveCallRunsEveryLiveHandlerAndRemovalWaitsForTheOuterCall,
                            DestroyingTheOwnerDuringACallEndsTheCallSafely,
                            DestroyingTheOwnerDuringARecursiveCallEndsEveryLevel);

} // namespace testsupport
