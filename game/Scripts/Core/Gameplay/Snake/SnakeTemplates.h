#pragma once

#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include <memory>

namespace engine {
struct Color;
struct Vector3;
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace game {

class SnakeBodyPart;
class SnakeController;
class SnakeHead;
class SnakeHeadMovement;
class SnakeSkinListener;
class SnakeTemplateConfig;
struct SnakeHeadParams;
struct SnakeHeadTemplateSettings;

// The snake templates, built in code from their tuning assets:
//   "Snake/PlayerSnake", "Snake/BotSnake", "Snake/LobbySnake" (tuned by the assets
//   "Gameplay/Snake/PlayerSnake", ".../BotSnake", ".../LobbySnake") and "Snake/MiddleBodyPart".
// A snake object: SnakeController, SnakeHeadMovement, SnakeBodyController and FoodProcessor on the
// root; the moving "Head" child carries the kinematic body that lets the head's triggers report
// contacts, and the head part with its mouth trigger, body trigger, mouth point, ray origins and
// crown (the player's and the lobby's templates add the double head of the two-heads evolution:
// two smaller heads side by side, each with its model slot and mouth, and triggers of their own);
// the "Tail" part sits beside it. Every part loads its look through a skin listener on its
// model holder (the models are generated from the skin's model assets and share their meshes and
// one material, so the renderer batches them); middle parts also carry the legs of the legs
// evolution.
class SnakeTemplates {
public:
    static constexpr const char* PlayerSnake = "Snake/PlayerSnake";
    static constexpr const char* BotSnake = "Snake/BotSnake";
    static constexpr const char* LobbySnake = "Snake/LobbySnake";
    static constexpr const char* MiddleBodyPart = "Snake/MiddleBodyPart";

    static void Register();

    // Which camera a snake carries: none (bots), a follow camera the main camera takes (the lobby
    // snake), or a follow camera whose distance the snake camera sets (the player's snake).
    enum class CameraRig { None, Follow, SnakeCamera };

    // Builds a snake object tuned by `config` (defaults, logged, when null), with its label above
    // the head and the camera rig asked for.
    // `addController` adds the controller (a SnakeController subclass) when given.
    static engine::GameObject* BuildSnake(const char* name, SnakeTemplateConfig* config, engine::Transform* parent,
                                          CameraRig rig = CameraRig::None, SnakeController* (*addController)(engine::GameObject*) = nullptr);
    // The mesh and material every snake part and food piece shares.
    static std::shared_ptr<engine::Mesh> SharedSphere();
    static std::shared_ptr<engine::Material> SharedMaterial();
    static std::shared_ptr<engine::Mesh> SharedCylinder();
    static std::shared_ptr<engine::Mesh> SharedBox();
    // Gives a part object its scale object, box collider, model holder with the skin listener of
    // `slot`, and with `legs` the (inactive) legs.
    static void BuildPartVisual(engine::GameObject* object, SnakeBodyPart* part, const SnakeTemplateConfig* config, SnakeSkinType slot = SnakeSkinType::Body,
                                bool legs = false);
    // The shop category whose selected skin the player's parts follow.
    static constexpr const char* SnakeSkinCategory = "Shop/Categories/SnakeSkins";
    static constexpr const char* CameraConfigPath = "Gameplay/Snake/SnakeCamera";
    // The follow camera's framing of the lobby's snake (the round's camera when missing).
    static constexpr const char* LobbyCameraConfigPath = "Gameplay/Snake/LobbyCamera";
    static constexpr const char* LabelConfigPath = "Gameplay/Snake/SnakeLabel";

private:
    // The parts of a snake whose components' wired fields the templates fill (those components
    // name this class their friend).
    static void BuildLabel(engine::GameObject* root, engine::GameObject* headObject);
    static void BuildCameraRig(engine::GameObject* root, engine::GameObject* headObject, SnakeHeadMovement* movement, CameraRig rig);
    static SnakeSkinListener* AddSkinSlot(engine::GameObject* parent, const char* name, SnakeSkinType slot, const engine::Vector3& size);
    static void BuildLegs(engine::GameObject* scale, SnakeBodyPart* part, const engine::Vector3& size, const engine::Color& colour);
    static SnakeHeadParams BuildTwoHeads(SnakeHead* head, engine::GameObject* scale, const engine::Vector3& size, const SnakeHeadTemplateSettings& settings);
};

} // namespace game
