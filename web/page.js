// The page: the five tabs drawn from the core's templates, every control at
// its place and size in dialog units. The page holds no state of its own:
// every press goes to the core, and after it the page shows what the core
// holds (the shown tab, display, tape and checked units).
import { kEnglish, translateTexts } from "./i18n.js";
import { messagesOf, WM_CHAR, WM_KEYDOWN } from "./keys.js";
import { pasteNumber } from "./paste.js";
import { pageTexts, programTexts } from "./texts.js";
import { makeToolbar } from "./toolbar.js";

// A dialog laid out in two halves: the quantity's buttons on the left (up to
// x = 162) and the keypad, display and tape on the right. Where the whole
// dialog is too wide for the screen, the right half goes below the left one.
const kSplitX = 162;
const kLeftShiftX = 6;     // the left half's frames, from 7, move to 1
const kRightShiftX = 162;  // the right half's left edge, 163, moves to 1
const kRightShiftY = 150;  // and its top, 7, to 157, below the left half's 152
const kStackedWidth = 160; // the tape ends at 321, so at 159
const kMarginUnits = 4;
// WCAG 2.2 target size: the narrowest button (11 units) and the radio rows
// (10 units) at least 24 CSS pixels.
const kMinUnitX = 24 / 11;
const kMinUnitY = 24 / 10;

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

function contains(outer, inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// Where a control goes in dialog units, in the two-column or stacked layout.
function placeOf(control, page, stacked) {
    if (!stacked) {
        return { x: control.x, y: control.y };
    }
    if (control.x < kSplitX && control.x + control.cx > kSplitX) {
        // Spans both halves (the About text): centred.
        return { x: control.x - (page.cx - kStackedWidth) / 2, y: control.y };
    }
    if (control.x >= kSplitX) {
        return { x: control.x - kRightShiftX, y: control.y + kRightShiftY };
    }
    return { x: control.x - kLeftShiftX, y: control.y };
}

function pageSize(page, stacked) {
    const quantity = page.controls.some((control) => control.x >= kSplitX);
    if (!stacked) {
        return { cx: page.cx, cy: page.cy };
    }
    return { cx: kStackedWidth, cy: quantity ? page.cy + kRightShiftY : page.cy };
}

class PageView {
    constructor(core, root, translation) {
        this.core = core;
        this.root = root;
        this.translation = translation;
        this.texts = translateTexts(programTexts(core), translation);
        this.panels = [];
        this.tabs = [];
        this.shownDisplayChanges = -1;
        this.build();
        this.listen();
        this.render();
        this.layOut();
        new ResizeObserver(() => this.layOut()).observe(document.documentElement);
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
        this.root.append(tabList, panels);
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
        const panel = { page, node, placed: [], radios: new Map(), display: null, tape: null };
        // Group boxes hold the controls inside them, so that a radio group is
        // named by its frame's caption; the tab order stays the template's, as
        // each frame's controls follow each other in it.
        const frames = page.controls.filter((control) => control.kind === "group");
        // Each frame's element, made when its first control is placed.
        const frameNodes = new Map();
        const toolbars = [];
        const holderOf = (control) => {
            let best = null;
            for (const frame of frames) {
                if (frame !== control && contains(frame, control) &&
                    (best === null || frame.cx * frame.cy < best.cx * best.cy)) {
                    best = frame;
                }
            }
            return best;
        };
        const placeFrame = (frame) => {
            if (frameNodes.has(frame)) {
                return frameNodes.get(frame);
            }
            // Each frame a toolbar named by its caption (see toolbar.js); a
            // frame without one is named by its first and last control.
            const frameNode = element("div", { class: "frame" });
            if (frame.caption) {
                const id = `frame-${index}-${frameNodes.size}`;
                frameNode.append(element("span", { class: "legend", id }, frame.caption));
                toolbars.push({ frameNode, label: { id } });
            } else {
                toolbars.push({ frameNode, label: null });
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
        for (const { frameNode, label } of toolbars) {
            const named = [...frameNode.querySelectorAll("button, input")];
            const name = (control) => control.getAttribute("aria-label") || control.textContent;
            makeToolbar(frameNode, label || { text: named.length === 0 ? this.texts.caption
                                                                        : `${name(named[0])} – ${name(named.at(-1))}` });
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
                }, element("span", { class: "caption", dir: control.keptCaption ? "ltr" : undefined },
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
                // arrow keys without a click, the change runs it instead.
                let clicked = false;
                input.addEventListener("click", () => {
                    clicked = true;
                    setTimeout(() => { clicked = false; });
                    this.run(() => this.core.click(control.id));
                });
                input.addEventListener("change", () => {
                    if (!clicked) {
                        this.run(() => this.core.click(control.id));
                    }
                });
                panel.radios.set(control.id, input);
                return box;
            }
            case "list": {
                if (control.name === "IDC_DISPLAY") {
                    const display = element("div", {
                        class: "display",
                        role: "status",
                        "aria-live": "polite",
                        "aria-atomic": "true",
                        "aria-label": control.accessibleName,
                        // Numbers read left to right in every language.
                        dir: "ltr",
                        // Focusable also where it is no Tab stop: a click
                        // on it keeps the keys with the calculator.
                        tabindex: control.tabStop ? "0" : "-1",
                        "data-name": control.name,
                    });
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
                panel.tape = tape;
                return tape;
            }
            case "text": {
                const lines = control.caption.split("\r");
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
        const sideBySide = available / (this.texts.tabs[0].cx + 2 * kMarginUnits);
        const stacked = sideBySide < kMinUnitX;
        let x = Math.min(sideBySide, full);
        if (stacked) {
            // Somewhat larger on a tablet, smaller only where the screen is
            // narrower than the targets need; the page's frame (a pixel each
            // side) and a pixel to spare.
            x = Math.min((available - 4) / kStackedWidth, 1.25 * full);
        }
        const y = Math.max(x * ratio, kMinUnitY);
        const fontScale = x / natural.x;
        const root = this.root;
        root.classList.toggle("stacked", stacked);
        root.style.setProperty("--font-scale", String(fontScale));
        root.style.setProperty("--unit-y", `${y}px`);
        root.style.setProperty("--margin", stacked ? "0px" : `${Math.round(kMarginUnits * x)}px`);
        const px = (units, unit) => Math.round(units * unit);
        for (const panel of this.panels) {
            const size = pageSize(panel.page, stacked);
            panel.node.style.width = `${px(size.cx, x)}px`;
            panel.node.style.height = `${px(size.cy, y)}px`;
            const origin = new Map();
            for (const entry of panel.placed) {
                const place = placeOf(entry.control, panel.page, stacked);
                const left = px(place.x, x);
                const top = px(place.y, y);
                // Each size rounded on its own, so that equal controls stay
                // equal (and no 11-unit key falls below 24 pixels).
                const box = { left, top, width: px(entry.control.cx, x), height: px(entry.control.cy, y) };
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

    // --- Pressing --------------------------------------------------------------------

    // Runs a command of the core, then shows what the core holds.
    run(command) {
        const result = command();
        this.render();
        return result;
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
        const { keyDown, chars } = messagesOf(event);
        let taken = false;
        this.run(() => {
            if (keyDown !== undefined && this.core.keyDown(keyDown)) {
                taken = true;
                return;
            }
            for (const ch of chars) {
                if (this.core.char(ch)) {
                    taken = true;
                }
            }
        });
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
        this.run(() => pasteNumber(this.core, text, navigator.language, this.texts.longestPaste));
    }

    onTabKey(event) {
        const count = this.tabs.length;
        const current = this.shownTab;
        const target = { ArrowRight: (current + 1) % count, ArrowLeft: (current + count - 1) % count,
                         Home: 0, End: count - 1 }[event.key];
        if (target === undefined || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        this.run(() => this.core.showTab(target));
        this.tabs[this.shownTab].focus();
    }

    // --- Showing ---------------------------------------------------------------------

    render() {
        const state = JSON.parse(this.core.state());
        if (state.tab !== this.shownTab) {
            const hadFocus = this.tabList.contains(document.activeElement);
            this.shownTab = state.tab;
            this.tabs.forEach((tab, index) => {
                const shown = index === state.tab;
                tab.setAttribute("aria-selected", String(shown));
                tab.tabIndex = shown ? 0 : -1;
                this.panels[index].node.hidden = !shown;
            });
            if (hadFocus) {
                this.tabs[state.tab].focus();
            }
            this.fitCaptions();
            this.shownDisplayChanges = -1;
            // The tab row scrolls sideways on a narrow screen: the shown tab
            // in view.
            this.tabs[state.tab].scrollIntoView({ block: "nearest", inline: "nearest" });
        }
        const panel = this.panels[state.tab];
        const checked = new Set(state.checked);
        for (const [id, input] of panel.radios) {
            input.checked = checked.has(id);
        }
        if (panel.display !== null) {
            // A new text node for every change of the display, so that a
            // screen reader hears each result, also one equal to the last.
            if (state.displayChanges !== this.shownDisplayChanges) {
                this.shownDisplayChanges = state.displayChanges;
                panel.display.replaceChildren(document.createTextNode(state.display.join(" ")));
            }
            // The whole tape, or the lines new on top since the last command.
            const lines = state.tape !== undefined ? state.tape : state.tapeTop;
            const items = document.createDocumentFragment();
            for (const line of lines) {
                items.append(element("li", {}, line));
            }
            if (state.tape !== undefined) {
                panel.tape.replaceChildren(items);
            } else if (lines.length > 0) {
                panel.tape.prepend(items);
            }
        }
    }
}

export function buildPage(core, root, translation = kEnglish) {
    return new PageView(core, root, translation);
}
