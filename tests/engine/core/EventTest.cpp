/*
 * Exercises a list of callbacks that are added, removed and raised in order. A listener is
 * recognised by the token from Add, by its function pointer, or by its object together with the
 * method.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  // Points to the test's own list, so several listeners can write to the same one.
  std::vector<int>* seen;
  void On(int v) { seen->push_back(v); }
  void Twice(int v) { seen->push_back(v * 2); }
};

std::vector<int> g_free;
void FreeListener(int v) { g_free.push_back(v); }

TEST(Event, ListenersRunInOrderOfAddingAndTwiceWhenAddedTwice) {
  std::vector<int> seen;
  Listener l{&seen};
  engine::Event<int> e;
  e.Add(&l, &Listener::On);
  e.Add([&](int v) { seen.push_back(v + 100); });
  e.Add(&l, &Listener::On);
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 101, 1}));
}

TEST(Event, RemovingTheSameCallableOnceRemovesOne) {
  std::vector<int> seen;
  // The two listeners hold equal contents but have different addresses, and Remove must tell them
  // apart by address.
  Listener l{&seen}, other{&seen};
  engine::Event<int> e;
  e.Add(&l, &Listener::On);
  e.Add(&l, &Listener::On);
  EXPECT_FALSE(e.Remove(&other, &Listener::On));
  EXPECT_FALSE(e.Remove(&l, &Listener::Twice));
  EXPECT_TRUE(e.Remove(&l, &Listener::On));
  e.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{3}));
  g_free.clear();
  e.Add(&FreeListener);
  EXPECT_TRUE(e.Remove(&FreeListener));
  e.Invoke(4);
  EXPECT_TRUE(g_free.empty());
}

TEST(Event, RemoveByTokenAndRaiseWithoutListeners) {
  engine::Event<> e;
  e.Invoke();  // nothing happens
  int n = 0;
  auto t = e.Add([&] { ++n; });
  EXPECT_TRUE(e.Remove(t));
  EXPECT_FALSE(e.Remove(t));
  e.Invoke();
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
  engine::Event<> e;
  int late = 0;
  // Declared ahead of Add so that the lambda can capture it; it holds the real token by the time
  // the event is raised.
  engine::ListenerToken self = 0;
  self = e.Add([&] {
    e.Remove(self);
    e.Add([&] { ++late; });
  });
  e.Invoke();
  // The listener added during the raise is not called by that same raise. The second one calls it,
  // while the listener that removed itself stays silent.
  EXPECT_EQ(late, 0);
  e.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
