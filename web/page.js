// The page: the five tabs drawn from the core's layout, every control at the
// place the core gives it in dialog units (mirrored in a right-to-left
// language, stacked on a narrow screen). The page holds no state of its own:
// every press goes to the core, and once a frame the page shows what changed
// there (the shown tab, display, tape and checked units), told by the core's
// change counts.
import { kEnglish, tr, translateTexts } from "./i18n.js";
import { keyPressOf } from "./keys.js";
import { pasteNumber } from "./paste.js";
import { pageTexts, programTexts } from "./texts.js";
import { makeToolbar } from "./toolbar.js";

// WCAG 2.2 target size: the narrowest button (11 units) and the radio rows
// (10 units) at least 24 CSS pixels.
const kMinUnitX = 24 / 11;
const kMinUnitY = 24 / 10;
const kMarginUnits = 4;
const kMaxFill = 1.5;
const kFillSpare = 6;
// Tape lines drawn beyond those in view, on each side: enough that a scroll
// of a few lines shows drawn lines before the next frame draws more.
const kTapeOverscan = 8;
// How long an announcement stays in its live region, in milliseconds.
const kAnnouncementKept = 5000;
// The keys that move among the tabs.
const kTabKeys = new Set(["ArrowRight", "ArrowLeft", "Home", "End"]);

function element(tag, attributes = {}, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        if (value !== undefined && value !== false) {
            node.setAttribute(name, value === true ? "" : value);
        }
    }
    node.append(...children);
    return node;
}

class PageView {
    constructor(core, root, translation) {
        this.core = core;
        this.root = root;
        this.translation = translation;
        this.texts = translateTexts(programTexts(core, translation), translation);
        this.panels = [];
        this.tabs = [];
        this.shownTab = -1;
        this.shown = { display: -1, tape: -1, check: -1 };
        this.renderPending = false;
        // The radio buttons clicked in this task (see noteRadioClick).
        this.radioClicked = new Set();
        this.radioClickTimer = 0;
        // The core composes what is said after a command, in the page's
        // language; what was said before the page was drawn is not told.
        core.setSpoken(translation.messages.Spoken ?? {});
        this.announced = core.announcements();
        // What the core said of each command since the last frame, in order.
        this.toSay = [];
        // The paragraphs the announcer was given (see announce).
        this.paragraphs = 0;
        this.build();
        this.listen();
        this.render();
        this.layOut();
        new ResizeObserver(() => this.layOut()).observe(document.documentElement);
        // The phone's column fills the screen's height, which the observer
        // does not see change.
        let height = document.documentElement.clientHeight;
        addEventListener("resize", () => {
            if (document.documentElement.clientHeight !== height) {
                height = document.documentElement.clientHeight;
                this.layOut();
            }
        });
    }

    // --- Building ------------------------------------------------------------------

    build() {
        document.documentElement.lang = this.translation.lang;
        document.documentElement.dir = this.translation.dir;
        document.title = this.texts.caption;
        const tabList = element("div", { role: "tablist", "aria-label": this.texts.caption, class: "tabs" });
        const panels = element("div", { class: "panels" });
        this.texts.tabs.forEach((page, index) => {
            const tab = element("button", {
                type: "button",
                role: "tab",
                id: `tab-${index}`,
                "aria-controls": `panel-${index}`,
                "aria-selected": "false",
                tabindex: "-1",
            }, page.caption);
            tab.addEventListener("click", () => this.run(() => this.core.showTab(index)));
            tabList.append(tab);
            this.tabs.push(tab);
            const panel = this.buildPanel(page, index);
            panels.append(panel.node);
            this.panels.push(panel);
        });
        tabList.addEventListener("keydown", (event) => this.onTabKey(event));
        this.tabList = tabList;
        // What the core says of each command (a typed number, a result with
        // its quantity and unit, a Store, a unit), the page's one live
        // region, so that each is heard once, as the window says it. Each
        // frame's texts are a node of their own, added to those before it,
        // so that two commands within one frame are both heard, and a result
        // equal to the last is heard again.
        this.announcer = element("div", { class: "visually-hidden", role: "status", "aria-live": "polite",
                                          "aria-atomic": "false", "aria-relevant": "additions" });
        this.tapeMenu = this.buildTapeMenu();
        this.root.append(tabList, panels, this.announcer, this.tapeMenu.node);
        this.root.hidden = false;
    }

    buildPanel(page, index) {
        const node = element("div", {
            role: "tabpanel",
            id: `panel-${index}`,
            "aria-labelledby": `tab-${index}`,
            class: "page",
            hidden: true,
        });
        const panel = { page, node, placed: [], radios: new Map(), display: null, tape: null,
                        tapeLines: 0, tapeCurrent: 0 };
        // Group boxes hold the controls inside them (the core says which), so
        // that a radio group is named by its frame's caption; the tab order
        // stays the template's, as each frame's controls follow each other in it.
        const frames = page.controls.filter((control) => control.kind === "group");
        // Each frame's element, made when its first control is placed.
        const frameNodes = new Map();
        const toolbars = [];
        const holderOf = (control) => (control.frame >= 0 ? page.controls[control.frame] : null);
        const placeFrame = (frame) => {
            if (frameNodes.has(frame)) {
                return frameNodes.get(frame);
            }
            // Each frame a toolbar named by its caption (see toolbar.js); a
            // frame without one by the name the core gives it ("Keypad").
            const frameNode = element("div", { class: "frame" });
            if (frame.caption) {
                const id = `frame-${index}-${frameNodes.size}`;
                frameNode.append(element("span", { class: "legend", id }, frame.caption));
                toolbars.push({ frame, frameNode, label: { id } });
            } else {
                toolbars.push({ frame, frameNode, label: { text: frame.accessibleName || this.texts.caption } });
            }
            frameNode.append(element("div", { class: "frame-line", "aria-hidden": "true" }));
            frameNodes.set(frame, frameNode);
            panel.placed.push({ control: frame, node: frameNode, frame: null });
            return frameNode;
        };
        let radioGroup = null;
        for (const control of page.controls) {
            if (control.groupStart) {
                radioGroup = `${page.id}-${control.id}`;
            }
            if (control.kind === "group") {
                continue;
            }
            const frame = holderOf(control);
            const made = this.makeControl(panel, control, radioGroup);
            if (made === null) {
                continue;
            }
            panel.placed.push({ control, node: made, frame });
            (frame !== null ? placeFrame(frame) : node).append(made);
        }
        // Frames holding nothing (none today) are still drawn.
        for (const frame of frames) {
            if (!frameNodes.has(frame)) {
                node.append(placeFrame(frame));
            }
        }
        this.orderPanel(panel, frameNodes);
        // The arrow keys move as the frame's buttons are seen: mirrored right
        // to left, but not in the keypad, whose keys keep their order.
        for (const { frame, frameNode, label } of toolbars) {
            makeToolbar(frameNode, label, (key) => this.core.arrowStep(key, frame.rowRightToLeft));
        }
        return panel;
    }

    // Puts the panel's children in template order of their first control.
    orderPanel(panel, frameNodes) {
        const rank = new Map();
        panel.page.controls.forEach((control, index) => rank.set(control, index));
        const firstIndex = (child) => {
            const placed = panel.placed.filter((entry) => entry.node === child || child.contains(entry.node));
            const indices = placed.filter((entry) => entry.control.kind !== "group")
                                .map((entry) => rank.get(entry.control));
            if (indices.length === 0) {
                const own = panel.placed.find((entry) => entry.node === child);
                return own ? rank.get(own.control) : Infinity;
            }
            return Math.min(...indices);
        };
        const children = [...panel.node.children];
        for (const frameNode of frameNodes.values()) {
            if (!children.includes(frameNode)) {
                children.push(frameNode);
            }
        }
        children.sort((a, b) => firstIndex(a) - firstIndex(b));
        panel.node.append(...children);
    }

    makeControl(panel, control, radioGroup) {
        const help = control.help || undefined;
        const label = control.accessibleName && control.accessibleName !== control.caption
                          ? control.accessibleName
                          : undefined;
        switch (control.kind) {
            case "button": {
                const button = element("button", {
                    type: "button",
                    class: "push",
                    "data-id": control.id,
                    "data-name": control.name,
                    title: help,
                    "aria-label": label,
                    disabled: control.disabled,
                }, element("span", { class: "caption", dir: control.leftToRight ? "ltr" : undefined },
                           control.caption));
                button.addEventListener("click", () => this.run(() => this.core.click(control.id)));
                return button;
            }
            case "radio": {
                const input = element("input", {
                    type: "radio",
                    name: radioGroup,
                    "data-id": control.id,
                    "data-name": control.name,
                    "aria-label": label,
                    disabled: control.disabled,
                });
                const box = element("label", { class: "radio", title: help }, input,
                                    element("span", { class: "caption" }, control.caption));
                // A press is one click. Where a browser checks a button by the
                // arrow keys without a click, the change runs it instead; the
                // change that follows a click, in the same task, does not.
                input.addEventListener("click", () => {
                    this.noteRadioClick(input);
                    this.run(() => this.core.click(control.id));
                });
                input.addEventListener("change", () => {
                    if (!this.radioClicked.has(input)) {
                        this.run(() => this.core.click(control.id));
                    }
                });
                panel.radios.set(control.id, input);
                return box;
            }
            case "list": {
                if (control.name === "IDC_DISPLAY") {
                    // A read-only text box: a screen reader reads its
                    // number with its name as it gets the focus (of a status
                    // region, only the name), and keeps the keys typed in it
                    // for the calculator. No live region: what a command
                    // wrote in it is said by the announcer, in the core's
                    // words.
                    const display = element("div", {
                        class: "display",
                        role: "textbox",
                        "aria-readonly": "true",
                        "aria-label": control.accessibleName,
                        // Numbers read left to right in every language.
                        dir: "ltr",
                        // Focusable also where it is no Tab stop: a click
                        // on it keeps the keys with the calculator.
                        tabindex: control.tabStop ? "0" : "-1",
                        "data-name": control.name,
                    });
                    this.alignNumbers(display);
                    panel.display = display;
                    return display;
                }
                const tape = element("ul", {
                    class: "tape",
                    role: "list",
                    "aria-label": control.accessibleName,
                    dir: "ltr",
                    tabindex: control.tabStop ? "0" : undefined,
                    "data-name": control.name,
                });
                this.alignNumbers(tape);
                tape.addEventListener("scroll", () => this.scheduleTape(panel));
                tape.addEventListener("keydown", (event) => this.onTapeKey(event, panel));
                tape.addEventListener("contextmenu", (event) => {
                    event.preventDefault();
                    this.openTapeMenu(panel, event.clientX, event.clientY);
                });
                panel.tape = tape;
                return tape;
            }
            case "text": {
                const lines = control.lines.map((line) => (line ? tr(this.translation, "About", line) : line));
                const text = element("div", { class: "about" },
                                     ...lines.map((line) => element("p", {}, line || "\u00a0")),
                                     element("p", { class: "version" },
                                             pageTexts.versionLine(this.texts.version)));
                return text;
            }
            default:
                return null;
        }
    }

    // Numbers read left to right in every language, standing at the list's
    // leading edge as in the window: the right, in a right-to-left page.
    alignNumbers(list) {
        list.style.textAlign = this.translation.dir === "rtl" ? "right" : "left";
    }

    // --- Laying out ------------------------------------------------------------------

    // The page's dialog units from its font, as the window takes them from
    // its own: the average width of the 52 letters, and the line height.
    naturalUnits() {
        const probe = element("span", { class: "probe", "aria-hidden": "true" },
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        document.body.append(probe);
        const box = probe.getBoundingClientRect();
        probe.remove();
        return { x: box.width / 52 / 4, y: box.height / 8 };
    }

    layOut() {
        const natural = this.naturalUnits();
        const available = document.documentElement.clientWidth;
        const ratio = natural.y / natural.x;
        const full = Math.max(natural.x, kMinUnitX);
        // Both halves side by side wherever they fit with targets of full
        // size, in a font down to the size that needs; else one above the
        // other, scaled to the width.
        const sideBySide = available / (this.texts.tabs[0].size[2] + 2 * kMarginUnits);
        const stacked = sideBySide < kMinUnitX;
        let x = Math.min(sideBySide, full);
        // The column with the tape beside the keys wherever it fits with
        // targets of full size, else the narrow one (its keys wider, the tape
        // under them), both the core's.
        let narrow = false;
        if (stacked) {
            // Somewhat larger on a tablet, smaller only where the screen is
            // narrower than the targets need; the page's frame (a pixel each
            // side) and a pixel to spare.
            const column = (available - 4) / this.texts.tabs[0].stackedSize[2];
            narrow = column < kMinUnitX;
            x = Math.min(column, 1.25 * full);
        }
        const arrangement = narrow ? "narrow" : stacked ? "stacked" : "place";
        const sizeOf = (tab) => (narrow ? tab.narrowSize : stacked ? tab.stackedSize : tab.size);
        const tallest = Math.max(...this.texts.tabs.map((tab) => sizeOf(tab)[3]));
        if (stacked && tallest * Math.max(x * ratio, kMinUnitY) > document.documentElement.clientHeight) {
            // A short screen (a phone held sideways): no larger than the
            // font's own units, so that the display and the keys below it
            // fit on one screen.
            x = Math.min(x, full);
        }
        let y = Math.max(x * ratio, kMinUnitY);
        const fontScale = x / natural.x;
        const root = this.root;
        root.classList.toggle("stacked", stacked);
        root.classList.toggle("narrow", narrow);
        root.style.setProperty("--font-scale", String(fontScale));
        this.fitTabs();
        if (stacked) {
            // A phone's column grows, up to half again as high, to fill the
            // screen under the tabs (with a few pixels for rounding): the
            // keys larger, no blank screen below them.
            const room = document.documentElement.clientHeight - this.tabList.offsetHeight - kFillSpare;
            y = Math.max(y, Math.min(kMaxFill * y, room / tallest));
        }
        this.tapeLineHeight = 8 * y;
        root.style.setProperty("--unit-y", `${y}px`);
        root.style.setProperty("--margin", stacked ? "0px" : `${Math.round(kMarginUnits * x)}px`);
        const px = (units, unit) => Math.round(units * unit);
        for (const panel of this.panels) {
            const [, , cx, cy] = sizeOf(panel.page);
            panel.node.style.width = `${px(cx, x)}px`;
            panel.node.style.height = `${px(cy, y)}px`;
            const origin = new Map();
            for (const entry of panel.placed) {
                const [left, top, width, height] = entry.control[arrangement];
                // Each size rounded on its own, so that equal controls stay
                // equal (and no 11-unit key falls below 24 pixels).
                const box = { left: px(left, x), top: px(top, y), width: px(width, x), height: px(height, y) };
                if (entry.control.kind === "group") {
                    origin.set(entry.control, box);
                }
                entry.box = box;
            }
            for (const entry of panel.placed) {
                const frameBox = entry.frame ? origin.get(entry.frame) : null;
                const style = entry.node.style;
                style.left = `${entry.box.left - (frameBox ? frameBox.left : 0)}px`;
                style.top = `${entry.box.top - (frameBox ? frameBox.top : 0)}px`;
                style.width = `${entry.box.width}px`;
                style.height = `${entry.box.height}px`;
            }
        }
        this.fitCaptions();
        // The tape's lines are as high as the unit makes them.
        const shown = this.panels[this.shownTab];
        if (shown && shown.tape) {
            this.renderTape(shown);
        }
    }

    // A caption too wide for its button gets a smaller font, as in the window.
    // Only a shown page can be measured: each is fitted when it is shown.
    fitCaptions() {
        const panel = this.panels[this.shownTab];
        if (panel === undefined) {
            return;
        }
        // Measured all at once, then changed: one layout, not one a caption.
        const captions = [...panel.node.querySelectorAll(".caption")];
        for (const caption of captions) {
            caption.style.fontSize = "";
        }
        const wide = captions.map((caption) => {
            const holder = caption.closest("button, label");
            const style = getComputedStyle(holder);
            const room = holder.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) -
                         (holder.matches("label") ? caption.offsetLeft : 0);
            return { caption, room, needed: caption.scrollWidth };
        }).filter(({ room, needed }) => needed > room + 0.5);
        for (const { caption, room, needed } of wide) {
            // Rounded down to a twentieth, at least three fifths of the size.
            caption.style.fontSize = `${Math.max(0.6, Math.floor((room / needed) * 20) / 20)}em`;
        }
    }

    // The tabs stay one row: a font down to three quarters of the page's,
    // then the row scrolls sideways, the shown tab kept in view.
    fitTabs() {
        const row = this.tabList;
        row.style.fontSize = "";
        row.classList.add("measuring");
        const needed = row.scrollWidth;
        const room = row.clientWidth;
        row.classList.remove("measuring");
        if (needed > room + 0.5) {
            row.style.fontSize = `${Math.max(0.75, Math.floor((room / needed) * 20) / 20)}em`;
        }
        this.showShownTab();
    }

    showShownTab() {
        const tab = this.tabs[this.shownTab];
        if (tab === undefined) {
            return;
        }
        // The row alone scrolls, never the page.
        const row = this.tabList.getBoundingClientRect();
        const box = tab.getBoundingClientRect();
        if (box.left < row.left) {
            this.tabList.scrollLeft -= row.left - box.left;
        } else if (box.right > row.right) {
            this.tabList.scrollLeft += box.right - row.right;
        }
    }

    // --- Pressing --------------------------------------------------------------------

    // Runs a command of the core; what it changed is shown at the next frame.
    run(command) {
        const result = command();
        this.takeAnnouncement();
        this.scheduleRender();
        return result;
    }

    // Keeps what the core said of the command just run, if it said anything:
    // the next frame tells them all.
    takeAnnouncement() {
        const announcements = this.core.announcements();
        if (announcements !== this.announced) {
            this.announced = announcements;
            this.toSay.push(this.core.announced());
        }
    }

    // A click on a radio button, whose change event, in the same task, is
    // not a press of its own. Forgotten when the task ends: one timer for
    // all the clicks of a task, not one a click.
    noteRadioClick(input) {
        this.radioClicked.add(input);
        if (this.radioClickTimer === 0) {
            this.radioClickTimer = setTimeout(() => {
                this.radioClickTimer = 0;
                this.radioClicked.clear();
            });
        }
    }

    // One rendering a frame, however many commands ran before it.
    scheduleRender() {
        if (!this.renderPending) {
            this.renderPending = true;
            requestAnimationFrame(() => {
                this.renderPending = false;
                this.render();
            });
        }
    }

    shownIsCalculator() {
        return this.panels[this.shownTab] && this.panels[this.shownTab].display !== null;
    }

    listen() {
        // The focus coming into the page, from the address bar or another
        // window, with none of its controls focused, goes to the shown tab,
        // as Tab would take it: a screen reader then passes the keys typed
        // to the calculator instead of reading the page with them.
        const enter = () => {
            const at = document.activeElement;
            if (document.hasFocus() && (at === null || at === document.body || at === document.documentElement)) {
                this.tabs[this.shownTab]?.focus({ preventScroll: true });
            }
        };
        window.addEventListener("focus", enter);
        enter();
        document.addEventListener("keydown", (event) => this.onKey(event));
        document.addEventListener("copy", (event) => this.onCopy(event));
        document.addEventListener("paste", (event) => this.onPaste(event));
    }

    onKey(event) {
        if (event.defaultPrevented || event.isComposing || !this.shownIsCalculator()) {
            return;
        }
        const key = keyPressOf(event);
        const taken = this.run(() => this.core.offerKey(key.virtualKey, key.alt, key.control, key.meta,
                                                        key.text === "" ? 0 : key.text.codePointAt(0)));
        if (taken) {
            event.preventDefault();
            event.stopPropagation();
        }
    }

    // Ctrl+C copies the display; with an empty display, or text selected on
    // the page, the browser's own copy stands.
    onCopy(event) {
        const selection = document.getSelection();
        if (!this.shownIsCalculator() || (selection && !selection.isCollapsed)) {
            return;
        }
        const text = this.core.copyText();
        if (text !== "") {
            event.clipboardData.setData("text/plain", text);
            event.preventDefault();
        }
    }

    onPaste(event) {
        if (!this.shownIsCalculator()) {
            return;
        }
        const text = event.clipboardData.getData("text/plain");
        event.preventDefault();
        this.run(() => pasteNumber(this.core, text, navigator.language));
    }

    onTabKey(event) {
        // Every key typed while a tab has the focus comes here first: the
        // others are the calculator's, and leave at once.
        if (!kTabKeys.has(event.key)) {
            return;
        }
        const count = this.tabs.length;
        // The core's tab, not the one last drawn: two presses within a frame
        // move two tabs.
        const current = this.core.tab();
        // The row's next tab is on its left in a right-to-left page (the
        // core's rule, as in the toolbars); Home and End are no arrows.
        const step = this.core.arrowStep(event.key, this.translation.dir === "rtl");
        const target = step !== 0 ? (current + step + count) % count : { Home: 0, End: count - 1 }[event.key];
        if (target === undefined || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        this.run(() => this.core.showTab(target));
        this.tabs[this.core.tab()].focus();
    }

    // The keys that move through the tape: each brings its line into view and
    // gives it the focus, so that a screen reader reaches every line of a
    // tape of any length, and hears its place in the whole.
    onTapeKey(event, panel) {
        if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey && !event.altKey &&
                                            !event.ctrlKey && !event.metaKey)) {
            event.preventDefault();
            event.stopPropagation();
            const box = panel.tape.getBoundingClientRect();
            this.openTapeMenu(panel, box.left, box.top);
            return;
        }
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
            return;
        }
        const count = panel.tapeLines;
        const page = Math.max(1, Math.floor(panel.tape.clientHeight / this.tapeLineHeight) - 1);
        const current = panel.tape.contains(document.activeElement) && document.activeElement !== panel.tape
                            ? panel.tapeCurrent : -1;
        const target = { ArrowDown: current + 1, ArrowUp: current - 1, Home: 0, End: count - 1,
                         PageDown: current + page, PageUp: current - page }[event.key];
        if (target === undefined || count === 0) {
            return;
        }
        event.preventDefault();
        this.showTapeLine(panel, Math.min(Math.max(target, 0), count - 1));
    }

    showTapeLine(panel, index) {
        panel.tapeCurrent = index;
        const tape = panel.tape;
        const top = index * this.tapeLineHeight;
        const inner = tape.clientHeight;
        if (top < tape.scrollTop) {
            tape.scrollTop = top;
        } else if (top + this.tapeLineHeight > tape.scrollTop + inner) {
            tape.scrollTop = top + this.tapeLineHeight - inner;
        }
        this.renderTape(panel);
        const line = tape.querySelector(`li[aria-posinset="${index + 1}"]`);
        if (line) {
            line.focus({ preventScroll: true });
        }
    }

    // --- Showing ---------------------------------------------------------------------

    render() {
        const core = this.core;
        const tab = core.tab();
        if (tab !== this.shownTab) {
            const hadFocus = this.tabList.contains(document.activeElement);
            this.shownTab = tab;
            this.tabs.forEach((node, index) => {
                const shown = index === tab;
                node.setAttribute("aria-selected", String(shown));
                node.tabIndex = shown ? 0 : -1;
                this.panels[index].node.hidden = !shown;
            });
            if (hadFocus) {
                this.tabs[tab].focus();
            }
            this.fitCaptions();
            this.showShownTab();
            // Counts are each page's own: all is shown anew.
            this.shown = { display: -1, tape: -1, check: -1 };
            // The tab row scrolls sideways on a narrow screen: the shown tab
            // in view.
            this.tabs[tab].scrollIntoView({ block: "nearest", inline: "nearest" });
        }
        const panel = this.panels[tab];
        const checks = core.checkChanges();
        if (checks !== this.shown.check) {
            this.shown.check = checks;
            const checked = new Set(JSON.parse(core.checked()));
            for (const [id, input] of panel.radios) {
                input.checked = checked.has(id);
            }
        }
        if (panel.display === null) {
            this.toSay = [];
            return;
        }
        this.takeAnnouncement();
        this.announce(this.toSay);
        this.toSay = [];
        const displayChanges = core.displayChanges();
        if (displayChanges !== this.shown.display) {
            this.shown.display = displayChanges;
            panel.display.textContent = core.displayText();
            // A number longer than the display shows its end, where the digit
            // just typed is; the whole text stays the display's, for a screen
            // reader and for Copy.
            panel.display.scrollLeft = panel.display.scrollWidth;
        }
        const tapeChanges = core.tapeChanges();
        const scrolled = this.scrolledTape === panel;
        this.scrolledTape = null;
        if (tapeChanges !== this.shown.tape) {
            this.shown.tape = tapeChanges;
            panel.tapeLines = core.tapeLength();
            this.renderTape(panel);
        } else if (scrolled) {
            this.renderTape(panel);
        }
    }

    // Adds the frame's texts to the announcer as one paragraph, a line a
    // text: a screen reader (Orca) that gets two additions to one region at
    // once reads only the last. Texts added a while ago are taken away then:
    // a screen reader reads an addition a moment after it is made, and the
    // region keeps no history.
    // Every other paragraph ends in a line break, which nothing shows or
    // says: a screen reader (Orca) takes an added text equal to the one it
    // was last told of for the same message told twice and drops it, and so
    // a result equal to the last (86 after "8 6", "=" again) is a text of
    // its own.
    announce(said) {
        const texts = said.filter((text) => text !== "");
        if (texts.length === 0) {
            return;
        }
        const now = performance.now();
        for (const node of [...this.announcer.children]) {
            if (now - Number(node.dataset.at) > kAnnouncementKept) {
                node.remove();
            }
        }
        const lines = texts.flatMap((text, index) => (index > 0 ? [element("br"), text] : [text]));
        ++this.paragraphs;
        if (this.paragraphs % 2 === 0) {
            lines.push(element("br"));
        }
        this.announcer.append(element("p", { "data-at": String(now) }, ...lines));
    }

    // Only the tape's lines in view, and a few beyond, are in the document;
    // margins above the first and below the last stand for the rest, so that
    // the scroll bar is the whole tape's. Each line says its place in the
    // whole tape.
    renderTape(panel) {
        const tape = panel.tape;
        const count = panel.tapeLines;
        const height = this.tapeLineHeight;
        const first = Math.max(0, Math.min(count - 1, Math.floor(tape.scrollTop / height)) - kTapeOverscan);
        const last = Math.min(count, Math.ceil((tape.scrollTop + tape.clientHeight) / height) + kTapeOverscan);
        const focused = tape.contains(document.activeElement) && document.activeElement !== tape
                            ? Number(document.activeElement.getAttribute("aria-posinset")) - 1 : -1;
        const items = [];
        for (let index = first; index < last; ++index) {
            const item = element("li", { "aria-setsize": count, "aria-posinset": index + 1, tabindex: "-1" },
                                 this.core.tapeLine(index));
            item.style.height = `${height}px`;
            items.push(item);
        }
        if (items.length > 0) {
            items[0].style.marginTop = `${first * height}px`;
            items[items.length - 1].style.marginBottom = `${(count - last) * height}px`;
        }
        tape.replaceChildren(...items);
        if (focused >= first && focused < last) {
            items[focused - first].focus({ preventScroll: true });
        }
    }

    // A scroll of the tape draws the lines it brings into view, once a frame.
    scheduleTape(panel) {
        this.scrolledTape = panel;
        this.scheduleRender();
    }

    // --- The tape's menu ----------------------------------------------------------------

    // The tape's menu, as the window's: one item, Copy tape, putting every line
    // on the clipboard. Opened by a right click, Shift+F10 or the Menu key on
    // the tape; the keys go to the menu while it is open.
    buildTapeMenu() {
        const label = tr(this.translation, "Menu", "Copy &tape").replace("&", "");
        const item = element("div", { role: "menuitem", tabindex: "-1", class: "menu-item" }, label);
        const node = element("div", { role: "menu", class: "menu", hidden: true });
        node.append(item);
        const menu = { node, item, panel: null };
        const close = (refocus) => {
            if (node.hidden) {
                return;
            }
            node.hidden = true;
            if (refocus && menu.panel) {
                menu.panel.tape.focus({ preventScroll: true });
            }
            menu.panel = null;
        };
        const copy = () => {
            const text = this.core.tapeText();
            if (text !== "") {
                navigator.clipboard.writeText(text).catch(() => {});
            }
            close(true);
        };
        item.addEventListener("click", copy);
        node.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Enter" || event.key === " ") {
                event.preventDefault();
                copy();
            } else if (event.key === "Escape" || event.key === "Tab") {
                event.preventDefault();
                close(true);
            } else if (["ArrowUp", "ArrowDown", "Home", "End"].includes(event.key)) {
                event.preventDefault();  // the one item stays focused
            }
        });
        node.addEventListener("focusout", (event) => {
            if (!node.contains(event.relatedTarget)) {
                close(false);
            }
        });
        node.addEventListener("contextmenu", (event) => event.preventDefault());
        return menu;
    }

    openTapeMenu(panel, x, y) {
        const menu = this.tapeMenu;
        menu.panel = panel;
        menu.node.setAttribute("aria-label", panel.tape.getAttribute("aria-label"));
        menu.item.setAttribute("aria-disabled", String(this.core.tapeText() === ""));
        menu.node.hidden = false;
        // Inside the viewport, wherever it was asked for.
        const width = menu.node.offsetWidth;
        const height = menu.node.offsetHeight;
        menu.node.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
        menu.node.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
        menu.item.focus({ preventScroll: true });
    }
}

export function buildPage(core, root, translation = kEnglish) {
    return new PageView(core, root, translation);
}
