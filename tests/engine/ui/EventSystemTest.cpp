/*
 * Drives pointer input through the event system and checks what buttons, toggles, scroll views and
 * plain handlers make of it. The fixture puts one button in the middle of a canvas and counts its
 * clicks; the tests press, move and release at screen pixels and then look at the counter, a
 * recorded list of events or the state of the graphic. Where a colour fades, the test lets time
 * pass before reading it.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

// Writes down every pointer event it gets.
class EventLog : public MonoBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Names in the order of arrival, so a test can compare the whole sequence.
    std::vector<std::string> events;
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("init"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        // SetUp runs before each test, so the same name is registered repeatedly and the registry
        // has to accept that.
        TypeRegistry::Instance().Register<EventLog>("Tests.EventLog");
        canvas = MakeCanvas("Canvas");
        // Pixels x 170..370, y 430..530.
        Image* image = MakeImage("Button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                 {200, 100});
        button = image->gameObject()->AddComponent<Button>();
        // The counter's listener is added first, so it runs ahead of those that a test adds.
        button->onClick().AddListener([this] { ++clicks; });
    }
    // The button's centre is at pixel (270, 480), which most presses below use.
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheButtonClicksOnce) {
    struct Case {
        const char* name;
        Vector2 press, release;
        int clicks;
    };
    const Case cases[] = {
        {"inside, released inside", {270, 480}, {280, 490}, 1},
        {"released outside", {270, 480}, {270, 700}, 0},
        {"pressed outside, released inside", {270, 700}, {270, 480}, 0},
        {"pressed and released in one frame", {270, 480}, {270, 480}, 1},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // Equal points mean that both events are queued before a single step, so the press and the
        // release are handled in the same frame. The first case uses slightly different points to
        // take the ordinary way.
        if (c.press == c.release) {
            Input::InjectPointerDown(c.press);
            Input::InjectPointerUp(c.release);
            t.Step();
        } else {
            Press(c.press);
            MoveTo(c.release);
            Release(c.release);
        }
        // Further frames would bring out a click that comes late or twice.
        t.Step(2);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, ANonInteractableButtonOrGroupSwallowsTheClick) {
    button->SetInteractable(false);
    Press({270, 480});
    Release({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    button->SetInteractable(true);
    // The group is on the canvas, the button's parent, so its setting has to reach down to a
    // button that is interactable itself.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Press({270, 480});
    Release({270, 480});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Press({270, 480});
    Release({270, 480});
    // The counter was not reset, so this one click also shows that the two blocked presses were
    // not made up for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ContentListenersAndAThrowingListener) {
    int after = 0;
    button->onClick().AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick().AddListener([&] { ++after; });
    Press({270, 480});
    Release({270, 480});
    EXPECT_EQ(clicks, 1);
    // The exception is caught and logged for its own listener, and the listener after it still
    // runs.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "listener broke"));
}

TEST_F(EventSystemTest, PressedTintWhileHeld) {
    // Taken before the press, as the value the tint has to return to.
    Color normal = button->targetGraphic()->tint();
    Press({270, 480});
    // Lets the fade to the pressed colour finish.
    t.StepSeconds(0.2);
    Color pressed = button->targetGraphic()->tint();
    EXPECT_LT(pressed.r, normal.r);
    EXPECT_NEAR(pressed.r, button->colors().pressedColor.r, 1e-3f);
    // Leaving the button ends the pressed look even though the pointer is still held down.
    MoveTo({270, 800});
    t.StepSeconds(0.2);
    EXPECT_NEAR(button->targetGraphic()->tint().r, normal.r, 1e-3f);
    Release({270, 800});
}

TEST_F(EventSystemTest, SpriteSwapShowsThePressedSpriteWhileHeld) {
    auto pressed = Sprite::CreateShape(FlatShapeDef{});
    SpriteState states;
    states.pressedSprite = pressed;
    button->SetSpriteState(states);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    auto* image = button->GetComponent<Image>();
    Press({270, 480});
    EXPECT_EQ(image->activeSprite(), pressed);
    Release({270, 480});
    // The image was made without a sprite of its own, so nothing is left once the swap ends.
    EXPECT_EQ(image->activeSprite(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsArriveInOrderAndADragStillClicksItsOwnObject) {
    auto* log = button->gameObject()->AddComponent<EventLog>();
    Press({270, 480});
    MoveTo({275, 480});  // under the drag threshold
    // Now 30 pixels from the press, past the threshold that the first move of 5 did not reach. The
    // drag begins here, and its first drag event comes in the same move.
    MoveTo({300, 480});
    Release({300, 480});
    // The click comes between up and end: the drag belongs to the object that was pressed, so it
    // does not cancel the click. The exit follows although the release is still over the button.
    std::vector<std::string> expected = {"enter", "down",  "init", "begin", "drag",
                                         "up",    "click", "end",  "exit"};
    EXPECT_EQ(log->events, expected);
}

TEST_F(EventSystemTest, HandlersAreFoundOnParentsAndExitsFollowTheBranch) {
    auto* log = button->gameObject()->AddComponent<EventLog>();
    // A child without handlers: its events go to the button.
    MakeImage("Icon", button, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});
    // The icon covers x 170..220 and y 430..480, so this press lands on it and not on the button's
    // own graphic.
    Press({180, 440});
    MoveTo({300, 480});  // from the icon to the button itself: the button keeps the pointer
    Release({300, 480});
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "enter"), 1);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "exit"), 1);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "down"), 1);
    // The press on the icon and the release on the button lead to the same handler, which is what
    // makes it a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewTakesThePressFromItsButton) {
    // The scroll view sits on the button's parent and handles drags, which the button does not, so
    // it takes over once the threshold is passed.
    auto* scroll = canvas->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(button->GetComponent<RectTransform>());
    // Without limits the content stays where it was dragged and is not pulled back before the
    // check.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Press({270, 480});
    MoveTo({270, 500});
    MoveTo({270, 520});
    Release({270, 520});
    EXPECT_EQ(clicks, 0);
    // The drag starts where it passed the threshold; the content follows from there on.
    EXPECT_GT(button->GetComponent<RectTransform>()->anchoredPosition().y, 15);
}

TEST_F(EventSystemTest, TogglesFlipOnClick) {
    auto* checkmark = MakeImage("Check", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    checkmark->SetRaycastTarget(false);
    Image* box = MakeImage("Toggle", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(checkmark);
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    Press({50, 50});
    Release({50, 50});
    Press({50, 50});
    Release({50, 50});
    // Switches the toggle off without calling the listener, so the list below has no third entry.
    toggle->SetIsOnWithoutNotify(false);
    // The toggle starts switched on, so the first click reports false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->isOn());
    // The checkmark fades out, so its alpha is zero after a short time and not at once.
    t.StepSeconds(0.2);
    EXPECT_EQ(checkmark->tint().a, 0);
}

}  // namespace
