import { useEffect, useEffectEvent } from "react";
import { translate } from "../i18n/translate";
import { isComposing } from "../ui/keyboard";
import { combinationOf } from "./combinations";

/** While it is shown it takes the next key press, before a dialog or a shortcut can. A click elsewhere counts as Escape. */
export function Recorder({ onPress }: { onPress(combination: string): void }) {
  const report = useEffectEvent(onPress);
  useEffect(() => {
    function take(event: KeyboardEvent) {
      event.preventDefault();
      event.stopPropagation();
      const combination = !isComposing(event) && combinationOf(event);
      if (combination) report(combination);
    }
    const ended = new AbortController();
    const options = { capture: true, signal: ended.signal };
    window.addEventListener("keydown", take, options);
    window.addEventListener("click", () => report("Escape"), options);
    return () => ended.abort();
  }, []);
  return (
    <span className="shortcut-key recording" role="status">
      {translate("请按键…")}
    </span>
  );
}
