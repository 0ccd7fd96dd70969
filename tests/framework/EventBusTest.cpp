/*
 * Posts events through the static EventSender and checks which handlers run, in what order, and
 * what is left in the event pool. Handlers enter the bus through an EventListener, which takes
 * them out again on Dispose or destruction, or directly through Register and Unregister. A post
 * runs its handlers before it returns, so a test can read its journal right after the call. The
 * handler lists and the pool are shared by the whole process, so the fixture resets them after a
 * test, and the idle counts expected here rely on that.
 */
#include "framework/EventBase.h"
#include "framework/EventListener.h"
#include "framework/EventSender.h"

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace escape {
namespace {

// The event classes differ by type even where the payload is the same, because handlers and idle
// objects are kept by class. PingEvent and BasePingEvent both carry one int and still never reach
// each other's handlers.
class PingEvent : public EventBase<int> {};
class NobodyEvent : public EventBase<> {};
class WideEvent : public EventBase<int, int, int, int, std::string, std::string> {};
class BasePingEvent : public EventBase<int> {};
// Inherits from another event so that a post of the derived class can be shown not to reach
// handlers of its base.
class DerivedPingEvent : public BasePingEvent {};

struct Poster : IEventSender {
  void Ping(int value) { EventSender::ScheduleEvent<PingEvent>(this, value); }
};

// Appends "<name>:<payload>" to a shared journal for every ping it hears.
class Recorder {
 public:
  Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void OnPing(const PingEvent& event) { journal_.push_back(name_ + ":" + std::to_string(event.Field1())); }
  EventListener& Listener() { return listener_; }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  // Declared last, so it is destroyed first: the handler is unregistered while name_ and the
  // reference to the journal can still be used by OnPing.
  EventListener listener_;
};

class EventBusTest : public ::testing::Test {
 protected:
  // Runs after the test body, when its local listeners are already gone. Without the reset, idle
  // objects from one test would change the counts in the next.
  void TearDown() override { EventSender::Reset(); }
  Poster poster_;
  std::vector<std::string> journal_;
};

TEST_F(EventBusTest, HandlersRunInRegistrationOrderAcrossObjects) {
  Recorder first("first", journal_);
  Recorder second("second", journal_);
  // The second object registers first, so the expected journal tells registration order apart from
  // the order in which the objects were made.
  second.Listener().AddListen(&second, &Recorder::OnPing);
  first.Listener().AddListen(&first, &Recorder::OnPing);
  second.Listener().AddListen<PingEvent>([this](const PingEvent&) { journal_.push_back("lambda"); });

  poster_.Ping(7);

  EXPECT_EQ(journal_, (std::vector<std::string>{"second:7", "first:7", "lambda"}));
}

TEST_F(EventBusTest, UnsubscribedTypeLeavesThePoolAloneAndADisposedTypeRecycles) {
  // With no handler ever registered for the type, the post leaves nothing in the pool.
  EventSender::ScheduleEvent<NobodyEvent>(&poster_);
  EXPECT_EQ(EventSender::Pool().IdleCount<NobodyEvent>(), 0u);

  EventListener listener;
  int calls = 0;
  listener.AddListen<NobodyEvent>([&calls](const NobodyEvent&) { ++calls; });
  // Disposing empties the handler list but the bus still knows the type. The next post therefore
  // calls nobody, yet puts one event object into the pool.
  listener.Dispose();
  EventSender::ScheduleEvent<NobodyEvent>(&poster_);

  EXPECT_EQ(calls, 0);
  EXPECT_EQ(EventSender::Pool().IdleCount<NobodyEvent>(), 1u);
}

TEST_F(EventBusTest, RepeatedPostsReuseOneEventObjectThatKeepsItsOldPayload) {
  // The addresses serve for comparison and do not own the events. The objects stay alive after the
  // post because the pool keeps them.
  std::vector<const PingEvent*> seen;
  EventListener listener;
  listener.AddListen<PingEvent>([&seen](const PingEvent& event) { seen.push_back(&event); });

  poster_.Ping(1);
  poster_.Ping(2);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(EventSender::Pool().IdleCount<PingEvent>(), 1u);
  // Taking the idle object moves its ownership out of the pool. Its field still holds 2 from the
  // last post, so recycling does not clear the payload, and code that takes an object from the
  // pool must fill it before use.
  std::unique_ptr<PingEvent> idle = EventSender::Pool().GetOrCreate<PingEvent>();
  EXPECT_EQ(idle.get(), seen[1]);
  EXPECT_EQ(idle->Field1(), 2);
}

TEST_F(EventBusTest, NestedPostOfTheSameTypeCompletesFirstAndLeavesTwoIdleObjects) {
  EventListener listener;
  listener.AddListen<PingEvent>([this](const PingEvent& event) {
    journal_.push_back("outer-first:" + std::to_string(event.Field1()));
    // Only the payload 1 posts again. The nested event carries 2, which ends the recursion after
    // one level.
    if (event.Field1() == 1) {
      poster_.Ping(2);
    }
  });
  listener.AddListen<PingEvent>([this](const PingEvent& event) {
    journal_.push_back("outer-second:" + std::to_string(event.Field1()));
  });

  poster_.Ping(1);

  // Ping(1) enters the first handler, which posts 2. Both handlers run for 2 before that inner
  // post returns, and only then does the outer walk go on to the second handler with 1.
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"outer-first:1", "outer-first:2", "outer-second:2", "outer-second:1"}));
  // The outer event is still in use when the nested post needs one, so a second object is made.
  // Both are returned, which leaves two idle.
  EXPECT_EQ(EventSender::Pool().IdleCount<PingEvent>(), 2u);
}

TEST_F(EventBusTest, ChangingTheDispatchedListFailsTheWalkAfterTheHandlerReturns) {
  struct Case {
    const char* name;
    bool change_in_last_handler;
  };
  // The change is tried with a handler still to come and with none left. The second case shows
  // that the list is also checked after the last handler, not just before moving on to another.
  for (const Case& scenario : {Case{"middle", false}, Case{"last", true}}) {
    SCOPED_TRACE(scenario.name);
    // Both scenarios run inside one test, so TearDown does not separate them. This clears the bus
    // before the second one counts idle objects.
    EventSender::Reset();
    journal_.clear();
    auto self_disposing = std::make_unique<EventListener>();
    EventListener others;
    if (scenario.change_in_last_handler) {
      others.AddListen<PingEvent>([this](const PingEvent&) { journal_.push_back("before"); });
    }
    // The handler needs the listener's address while the unique_ptr keeps ownership. The listener
    // outlives the post, so the pointer is valid when the handler uses it.
    EventListener* raw = self_disposing.get();
    self_disposing->AddListen<PingEvent>([this, raw](const PingEvent&) {
      journal_.push_back("disposing");
      raw->Dispose();
    });
    if (!scenario.change_in_last_handler) {
      others.AddListen<PingEvent>([this](const PingEvent&) { journal_.push_back("after"); });
    }

    EXPECT_THROW(poster_.Ping(1), InvalidOperationError);

    // The handler that changes the list completes its own work first. In the middle case "after"
    // is not written, because the walk ends with the error before the next handler.
    EXPECT_EQ(journal_.back(), "disposing");
    // An event whose walk ends in an exception is not put back into the pool.
    EXPECT_EQ(EventSender::Pool().IdleCount<PingEvent>(), 0u);
  }
}

TEST_F(EventBusTest, RegisteringDuringTheWalkAlsoFailsButOtherTypesAndMissesAreHarmless) {
  EventListener listener;
  EventListener late;
  // Neither call touches the list being walked: one adds to another event type, and the other
  // looks for a handler that was never registered. The walk ends normally and the event is
  // recycled.
  listener.AddListen<PingEvent>([&late](const PingEvent&) {
    late.AddListen<NobodyEvent>([](const NobodyEvent&) {});
    EventSender::Unregister(EventHandler<PingEvent>::FromCallable([](const PingEvent&) {}));
  });
  poster_.Ping(1);
  EXPECT_EQ(EventSender::Pool().IdleCount<PingEvent>(), 1u);

  // This handler adds to the PingEvent list while that list is being walked, so the post of 2
  // fails once it returns.
  listener.AddListen<PingEvent>(
      [&late](const PingEvent&) { late.AddListen<PingEvent>([](const PingEvent&) {}); });
  EXPECT_THROW(poster_.Ping(2), InvalidOperationError);
}

TEST_F(EventBusTest, AThrowingHandlerStopsTheWalkAndTheErrorReachesThePoster) {
  EventListener listener;
  // The exception passes through the post with its own type. The handler behind it is not called,
  // and the event does not return to the pool.
  listener.AddListen<PingEvent>([](const PingEvent&) { throw std::runtime_error("handler failed"); });
  listener.AddListen<PingEvent>([this](const PingEvent&) { journal_.push_back("skipped"); });

  EXPECT_THROW(poster_.Ping(1), std::runtime_error);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(EventSender::Pool().IdleCount<PingEvent>(), 0u);
}

TEST_F(EventBusTest, AHandlerRegisteredTwiceRunsTwiceAndOneUnregisterRemovesOne) {
  Recorder recorder("r", journal_);
  // Registration does not merge equal handlers. Ping 1 finds two entries and writes twice, Ping 2
  // finds one after the first Unregister, and Ping 3 finds none.
  const EventHandler<PingEvent> handler(&recorder, &Recorder::OnPing);
  EventSender::Register(handler);
  EventSender::Register(handler);
  poster_.Ping(1);
  EventSender::Unregister(handler);
  poster_.Ping(2);
  EventSender::Unregister(handler);
  poster_.Ping(3);

  EXPECT_EQ(journal_, (std::vector<std::string>{"r:1", "r:1", "r:2"}));
}

TEST_F(EventBusTest, IdentityIsTheObjectAndMemberOrTheCallableToken) {
  Recorder a("a", journal_);
  Recorder b("b", journal_);
  EventSender::Register(EventHandler<PingEvent>(&a, &Recorder::OnPing));
  EventSender::Register(EventHandler<PingEvent>(&b, &Recorder::OnPing));
  // The handler made from a callable is kept in a variable because its identity comes from this
  // FromCallable call. A later call, even with similar code, makes a handler that does not match.
  const auto callable =
      EventHandler<PingEvent>::FromCallable([this](const PingEvent&) { journal_.push_back("c"); });
  EventSender::Register(callable);

  // A handler built anew from the same object and member equals the registered one, so b is
  // removed while a, which uses the same member, stays.
  EventSender::Unregister(EventHandler<PingEvent>(&b, &Recorder::OnPing));
  EventSender::Unregister(EventHandler<PingEvent>::FromCallable([](const PingEvent&) {}));
  poster_.Ping(5);
  EventSender::Unregister(callable);
  EventSender::Unregister(EventHandler<PingEvent>(&a, &Recorder::OnPing));
  poster_.Ping(6);

  EXPECT_EQ(journal_, (std::vector<std::string>{"a:5", "c"}));
}

TEST_F(EventBusTest, ADestroyedOwnerLeavesNoHandlerBehind) {
  {
    Recorder recorder("gone", journal_);
    recorder.Listener().AddListen(&recorder, &Recorder::OnPing);
    poster_.Ping(1);
  }
  poster_.Ping(2);
  EXPECT_EQ(journal_, (std::vector<std::string>{"gone:1"}));
}

TEST_F(EventBusTest, OnlyTheExactTypeIsDispatched) {
  EventListener listener;
  listener.AddListen<BasePingEvent>([this](const BasePingEvent&) { journal_.push_back("base"); });
  // The derived event does not reach the handler of its base class, so the journal stays empty.
  EventSender::ScheduleEvent<DerivedPingEvent>(&poster_, 1);
  EXPECT_TRUE(journal_.empty());
  // A post may have no sender: null is accepted and the handler still runs.
  EventSender::ScheduleEvent<BasePingEvent>(nullptr, 1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"base"}));
}

TEST_F(EventBusTest, EventsAreStampedWithTheEngineTick) {
  platform::Engine engine;
  // The stamp is in milliseconds of engine time, so a step of 1.5 seconds gives 1500. The engine
  // must exist before the post, which is not handed one.
  engine.Step(1.5);
  EventListener listener;
  std::int32_t stamp = -1;
  listener.AddListen<PingEvent>([&stamp](const PingEvent& event) { stamp = event.Timestamp(); });
  poster_.Ping(1);
  EXPECT_EQ(stamp, 1500);
}

TEST_F(EventBusTest, AWitnessNamesTheTypeOfAPostLikeATemplateArgument) {
  std::vector<std::string> seen;
  EventListener listener;
  listener.AddListen<WideEvent>(
      [&seen](const WideEvent& event) { seen.push_back(event.Field5() + event.Field6()); });
  listener.AddListen<NobodyEvent>([&seen](const NobodyEvent&) { seen.push_back("nobody"); });

  // The witness value carries the event type as an ordinary argument, so no template argument is
  // written. Both forms reach the same handlers with the same fields.
  EventSender::ScheduleEvent(&poster_, Witness<WideEvent>::_, 1, 2, 3, 4, std::string("a"), std::string("b"));
  EventSender::ScheduleEvent(&poster_, Witness<NobodyEvent>::_);
  EventSender::ScheduleEvent<WideEvent>(&poster_, 1, 2, 3, 4, std::string("c"), std::string("d"));

  EXPECT_EQ(seen, (std::vector<std::string>{"ab", "nobody", "cd"}));
  listener.Dispose();
}

TEST_F(EventBusTest, SixFieldsArriveInOrderAndTheListenerCanBeRefilledAfterDispose) {
  EventListener listener;
  std::string seen;
  listener.AddListen<WideEvent>([&seen](const WideEvent& event) {
    seen = std::to_string(event.Field1()) + std::to_string(event.Field2()) + std::to_string(event.Field3()) +
           std::to_string(event.Field4()) + event.Field5() + event.Field6();
  });
  // A second Dispose on an emptied listener does nothing, and the listener can take new handlers
  // afterwards. The first handler is gone before the post, so the text comes from the second one.
  listener.Dispose();
  listener.Dispose();
  listener.AddListen<WideEvent>([&seen](const WideEvent& event) { seen = event.Field5() + event.Field6(); });
  EventSender::ScheduleEvent<WideEvent>(&poster_, 1, 2, 3, 4, std::string("Store"), std::string("tx-9"));
  EXPECT_EQ(seen, "Storetx-9");
}

}  // namespace
}  // namespace escape
