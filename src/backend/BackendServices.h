#pragma once

namespace tessivar {

class Component;
class Scene;

// Adds every service of this layer to a scene that lasts for the whole run, under `parent` if one is
// given. Each is then reached through its `Instance()`. From the next frame on they find the runtime's
// `CloudClient`, sign in and load the player's data; without a client they report the backend unavailable.
void AddBackendServices(Scene& scene, Component* parent = nullptr);

} // namespace tessivar
