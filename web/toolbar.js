// A group of the page's buttons as a toolbar: one Tab stop (the button last
// used, at first the first), the arrow keys, Home and End moving among its
// buttons. A screen reader types into a toolbar's buttons rather than reading
// the page, so the calculator gets every key typed on them. Radio buttons keep
// their own arrow keys, which check the next unit. `arrowStep(key)` says where
// an arrow key moves among the buttons as they are seen (1 to the next, -1 to
// the previous, 0 for no arrow): the core's rule.
const kMoves = new Set(["ArrowRight", "ArrowLeft", "ArrowDown", "ArrowUp", "Home", "End"]);

export function makeToolbar(node, label, arrowStep) {
    node.setAttribute("role", "toolbar");
    if (label.id !== undefined) {
        node.setAttribute("aria-labelledby", label.id);
    } else {
        node.setAttribute("aria-label", label.text);
    }
    const buttons = () => [...node.querySelectorAll("button:not([disabled])")];
    const roveTo = (target) => {
        for (const button of buttons()) {
            button.tabIndex = button === target ? 0 : -1;
        }
    };
    roveTo(buttons()[0]);
    node.addEventListener("focusin", (event) => {
        if (event.target.matches("button")) {
            roveTo(event.target);
        }
    });
    node.addEventListener("keydown", (event) => {
        // Every key typed on a button comes here first: the calculator's
        // keys leave at once.
        if (!kMoves.has(event.key) || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
            !event.target.matches("button")) {
            return;
        }
        const all = buttons();
        const at = all.indexOf(event.target);
        const step = arrowStep(event.key);
        let to;
        if (step !== 0) {
            to = all[(at + step + all.length) % all.length];
        } else if (event.key === "Home") {
            to = all[0];
        } else if (event.key === "End") {
            to = all[all.length - 1];
        } else {
            return;
        }
        event.preventDefault();
        to.focus();
    });
}
