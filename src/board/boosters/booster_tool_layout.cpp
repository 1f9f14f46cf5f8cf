/*
 * Builds the node tree of each booster's tool and lists the builders by booster stat. A builder
 * calls AddTool first, which makes the "Part" node; AddArt and AddSpray then hang pictures and
 * particles on that part, so they move and turn with it. The builders set only starting values,
 * and both helpers return a reference through which a builder adjusts what differs from the
 * defaults.
 */
#include "board/board_look.h"
#include "board/boosters/booster_tool.h"
#include "board/state/user_property.h"
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"

// A tool's picture is placed so that its working end is on the target when the tool stands at its `destOffset`.
namespace pelora {
namespace {

constexpr Vec2 kFromTheRight{15, -6.8f};
constexpr Color kGold = Color::Hex(0xFFD45A);

BoosterTool& AddTool(Node& node, Vec2 destOffset) {
    auto& tool = node.Add<BoosterTool>();
    tool.destOffset = destOffset;
    tool.part = node.AddChild("Part");
    return tool;
}

// The position is relative to the part, so it adds to the tool's `destOffset` once the tool has
// arrived.
SpriteRenderer& AddArt(BoosterTool& tool, Sprite sprite, Vec2 position = {}, int order = DrawOrder::kTool) {
    return AddSprite(*tool.part, "Art", std::move(sprite), order, position);
}

// The spray loops once started but does not start by itself, and it is drawn one step below kTool.
// The returned style is the emitter's own, so changes made by the caller take effect on it.
ParticleStyle& AddSpray(BoosterTool& tool, Vec2 position, Sprite sprite, std::vector<Color> colors) {
    Node& node = tool.part->AddChild("Spray");
    node.SetLocalPosition(position);
    tool.particles = node.Add<ParticleEmitter>(ParticleStyle{.sprites = {std::move(sprite)},
                                                             .colors = std::move(colors),
                                                             .rate = 40,
                                                             .loop = true,
                                                             .area = {40, 40},
                                                             .lifetime = {0.3f, 0.6f},
                                                             .speed = {80, 260},
                                                             .spin = {-200, 200},
                                                             .scale = {0.35f, 0.7f},
                                                             .endScale = 0.3f},
                                               DrawOrder::kTool - 1);
    tool.particles->playOnEnable = false;
    return tool.particles->style;
}

std::vector<Color> AllGlazes() {
    std::vector<Color> colors;
    for (const ColorType color : kSliceColors) colors.push_back(GlazeColor(color));
    return colors;
}

void BuildShovel(Node& node) {
    AddArt(AddTool(node, {-2.5f, 1}), "tools/shovel", {1.0f, 0.3f}, DrawOrder::kScoop).flipX = true;
}

void BuildGoldenShovel(Node& node) {
    BoosterTool& tool = AddTool(node, {0, -2.75f});
    AddArt(tool, "tools/golden_shovel", {0, -1.4f}, DrawOrder::kScoop).GetNode().SetLocalRotation(-135);
    AddSpray(tool, {}, "fx/star", {kGold, kWhite}).area = {160, 120};
}

void BuildSpoon(Node& node) {
    AddArt(AddTool(node, {-1.5f, 1.5f}), "tools/spoon", {0.5f, -0.2f}, DrawOrder::kScoop).flipX = true;
}

// The offsets cancel for the spray: the tool stops at (1, 1) from the target and the spray sits at
// (-1, -1), so the sprinkles come out exactly on the target.
void BuildPipingBag(Node& node) {
    BoosterTool& tool = AddTool(node, {1, 1});
    AddArt(tool, "tools/piping_bag", {0.9f, 0.9f});
    AddSpray(tool, {-1, -1}, "fx/sprinkle", AllGlazes()).scale = {0.7f, 1};
}

// The pivot lies near one end of the picture instead of its middle, so a turn swings the hammer
// round that end.
void BuildHammer(Node& node) {
    AddArt(AddTool(node, {-3, 1.5f}), "tools/hammer").pivot = {0.5f, 0.1f};
}

void BuildPinwheel(Node& node) {
    BoosterTool& tool = AddTool(node, {});
    tool.startPos = kFromTheRight;
    // Hangs on the tool's node and not on the part, so the stick stays still while the wheel
    // turns.
    AddSprite(node, "Stick", "tools/pinwheel_stick", DrawOrder::kTool - 1, {0, -1.2f}).GetNode().SetLocalScale(1.6f);
    AddArt(tool, "tools/pinwheel_wheel").GetNode().SetLocalScale(1.6f);
}

void BuildFlourBag(Node& node) {
    BoosterTool& tool = AddTool(node, {-1, 2});
    tool.startPos = kFromTheRight;
    AddArt(tool, "tools/flour_bag", {-1.07f, 0.56f}).GetNode().SetLocalRotation(-70);
}

void BuildScissors(Node& node) {
    BoosterTool& tool = AddTool(node, {});
    Node& lower = AddArt(tool, "tools/scissors_lower").GetNode();
    Node& upper = AddArt(tool, "tools/scissors_upper").GetNode();
    auto& animator = node.Add<Animator>();
    animator.playOnEnable = "Snip";
    animator.Define("Snip", [&lower, &upper] {
        // The blades turn by opposite angles, so 20 degrees each makes an opening of 40. The tween
        // closes them in 0.1 s and Yoyo opens them again, which makes a full snip 0.2 s long,
        // repeated for as long as the animator plays it.
        const auto open = [&lower, &upper](float degrees) {
            lower.SetLocalRotation(-degrees);
            upper.SetLocalRotation(degrees);
        };
        return TweenValue(lower, 20.0f, 0.0f, 0.1f, open).SetLoops(Tween::kForever, Loop::Yoyo);
    });
}

// The tool stops at (1.3, 1.5) from the target and the art sits at (-1.3, -1.3), which puts it at
// (0, 0.2), just above the target. The heat has the same position and so stays centred on the
// oven.
void BuildOven(Node& node) {
    BoosterTool& tool = AddTool(node, {1.3f, 1.5f});
    AddArt(tool, "tools/oven", {-1.3f, -1.3f});
    ParticleStyle& heat = AddSpray(tool, {-1.3f, -1.3f}, "fx/glow", {Color::Hex(0xFF9A3C), kGold});
    heat.additive = true;
    heat.rate = 70;
    heat.speed = {350, 520};
}

void BuildGlove(Node& node) {
    AddArt(AddTool(node, {}), "tools/glove", {0.7f, -1.2f}).GetNode().SetLocalScale(0.8f);
}

void BuildPaint(Node& node) {
    BoosterTool& tool = AddTool(node, {1, -1});
    tool.startPos = kFromTheRight;
    auto& brush = node.Add<PaintAnimColorBrush>();
    brush.spriteRenderer = AddArt(tool, "tools/paint", {0.56f, 2.7f});
    // SetSprite looks the colour up here. One without a row leaves the brush as it is, which at
    // first is the plain picture set above.
    brush.Paintbrush = {{ColorType::Pink, "tools/paint_pink"},     {ColorType::Brown, "tools/paint_brown"},
                        {ColorType::Green, "tools/paint_green"},   {ColorType::Purple, "tools/paint_purple"},
                        {ColorType::Yellow, "tools/paint_yellow"}, {ColorType::Mint, "tools/paint_mint"}};
    AddSpray(tool, {-1, 1.1f}, "fx/puff", {}).scale = {0.2f, 0.45f};
}

void BuildSweeper(Node& node) {
    BoosterTool& tool = AddTool(node, {-0.5f, 0});
    AddArt(tool, "tools/palette", {0.5f, 2.2f});
    AddSpray(tool, {0.5f, 0.4f}, "fx/star", AllGlazes()).area = {160, 80};
}

void BuildBrush(Node& node) {
    BoosterTool& tool = AddTool(node, {});
    AddArt(tool, "tools/brush", {0, 1.5f}).flipX = true;
    AddSpray(tool, {0, -0.3f}, "fx/puff", {Color::Hex(0xFFF4E2)}).area = {140, 40};
}

}  // namespace

// The stat ties a recipe to its booster, and the name need not match it: the palette's tool is
// called "Sweeper". A new tool needs its builder listed here to be part of the result.
std::vector<ToolTemplate> ToolTemplates() {
    using namespace UserProperty;
    return {{kBoosterShovel, {"Shovel", BuildShovel}},
            {kBoosterGoldenShovel, {"GoldenShovel", BuildGoldenShovel}},
            {kBoosterSpoon, {"Spoon", BuildSpoon}},
            {kBoosterPipingBag, {"PipingBag", BuildPipingBag}},
            {kBoosterHammer, {"Hammer", BuildHammer}},
            {kBoosterPinwheel, {"Pinwheel", BuildPinwheel}},
            {kBoosterFlourBag, {"FlourBag", BuildFlourBag}},
            {kBoosterScissors, {"Scissors", BuildScissors}},
            {kBoosterOven, {"Oven", BuildOven}},
            {kBoosterGlove, {"Glove", BuildGlove}},
            {kBoosterPaint, {"Paint", BuildPaint}},
            {kBoosterPalette, {"Sweeper", BuildSweeper}},
            {kBoosterBrush, {"Brush", BuildBrush}}};
}

}  // namespace pelora
