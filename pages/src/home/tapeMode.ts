import { translate } from "../i18n/translate";
import { notify } from "../state/toast";
import "./tapeMode.css";

const sequence = "arrowup arrowup arrowdown arrowdown arrowleft arrowright arrowleft arrowright b a".split(" ");

/** A secret: the sequence turns the seek bars into cassette tape, and back. */
export function listenForTapeMode() {
  let typed: string[] = [];
  function record({ key, target }: KeyboardEvent) {
    if (target instanceof Element && target.matches(":read-write")) return;
    typed = [...typed, key.toLowerCase()].slice(-sequence.length);
    if (typed.join() !== sequence.join()) return;
    const on = document.documentElement.classList.toggle("tape-mode");
    notify(translate(on ? "磁带模式已开启" : "磁带模式已关闭"));
  }
  window.addEventListener("keydown", record, { capture: true });
}
