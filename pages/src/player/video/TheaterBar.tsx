import { Minimize } from "lucide-react";
import { useEffect, useState } from "react";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { IconButton } from "../../ui/Button";
import { classes } from "../../ui/classes";
import { useTitleTranslation } from "../../ui/titleTranslation";
import { useEscape } from "../../ui/useEscape";
import { Controls } from "../Controls";
import { useIsCurrent } from "../playback";
import { toggleTheater } from "./dockStore";

const restAfterMs = 2500;

export function TheaterBar({ episode }: { episode: Episode }) {
  const leave = () => toggleTheater(false);
  const resting = usePointerResting();
  const isCurrent = useIsCurrent(episode.id);
  const title = useTitleTranslation(episode.title) ?? episode.title;
  useEscape(leave);
  return (
    <div className={classes("theater-bar", resting && "resting")}>
      <header>
        <h2 className="ellipsis">{title}</h2>
        <IconButton icon={Minimize} label={translate("退出全屏（Esc）")} onClick={leave} />
      </header>
      <footer>{isCurrent && <Controls compact />}</footer>
    </div>
  );
}

function usePointerResting() {
  const [resting, setResting] = useState(false);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    function wake() {
      setResting(false);
      clearTimeout(timer);
      timer = setTimeout(() => setResting(true), restAfterMs);
    }
    wake();
    window.addEventListener("mousemove", wake);
    return () => {
      clearTimeout(timer);
      window.removeEventListener("mousemove", wake);
    };
  }, []);
  return resting;
}
