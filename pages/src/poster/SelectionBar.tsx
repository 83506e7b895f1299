import { Copy, Image, Languages } from "lucide-react";
import { lazy, Suspense, useEffect, useState } from "react";
import { api } from "../bridge/api";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { notify } from "../state/toast";
import { Button } from "../ui/Button";
import { classes } from "../ui/classes";
import { onOneLine, type Quote, quotedEpisode, targetLanguageFor, withSource } from "./quote";
import { type Selected, watchSelection } from "./selection";
import "./SelectionBar.css";

const PosterDialog = lazy(() => import("./PosterDialog"));

const roomNeededAbove = 70;

/** Offers to copy, translate or make a poster of what is selected in an episode's texts. */
export function SelectionBar() {
  const onEpisodePage = useApp(({ view }) => view.kind === "episode");
  const [selected, setSelected] = useState<Selected | null>(null);
  const [poster, setPoster] = useState<Quote | null>(null);
  useEffect(() => {
    setSelected(null);
    return onEpisodePage && !poster ? watchSelection(setSelected) : undefined;
  }, [onEpisodePage, poster]);

  if (poster)
    return (
      <Suspense>
        <PosterDialog quote={poster} onClose={() => setPoster(null)} />
      </Suspense>
    );
  return selected && <Bar key={selected.text} selected={selected} onPoster={() => setPoster(selected)} />;
}

function Bar({ selected, onPoster }: { selected: Selected; onPoster(): void }) {
  const [translating, setTranslating] = useState(false);
  const [translation, setTranslation] = useState("");
  const { top, bottom, left, width } = selected.box;
  const below = top < roomNeededAbove;

  async function translateSelection() {
    setTranslating(true);
    setTranslation(await translationOf(onOneLine(selected.text)));
    setTranslating(false);
  }

  return (
    <div
      className={classes("selection-bar", below && "below")}
      role="toolbar"
      aria-label={translate("选中文字操作")}
      style={{ "--x": `${left + width / 2}px`, "--y": `${below ? bottom : top}px` }}
      // A press would clear the selection.
      onMouseDown={(event) => event.preventDefault()}
    >
      <div className="selection-actions">
        <Button small variant="ghost" icon={Copy} onClick={() => copy(selected)}>
          {translate("复制")}
        </Button>
        <Button small variant="ghost" icon={Languages} busy={translating} onClick={translateSelection}>
          {translate("翻译")}
        </Button>
        <Button small variant="ghost" icon={Image} onClick={onPoster}>
          {translate("生成海报")}
        </Button>
      </div>
      {translation && <p className="selection-translation">{translation}</p>}
    </div>
  );
}

async function copy(quote: Quote) {
  try {
    await navigator.clipboard.writeText(withSource(quote, await quotedEpisode()));
    notify(translate("已复制，带出处"));
  } catch {
    notify(translate("复制失败"));
  }
}

async function translationOf(text: string) {
  try {
    const [answer] = await api.translateTexts([text], targetLanguageFor(text));
    return answer || translate("没有翻译结果");
  } catch {
    return translate("翻译服务暂时连不上，稍后再试");
  }
}
