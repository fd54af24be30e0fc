#pragma once
// A fresh scene of activity `number` (1..8), for the ring's prev and next.
namespace engine {
class Scene;
}

engine::Scene* createActivityScene(int number);
