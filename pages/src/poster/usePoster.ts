import { useEffect, useState } from "react";
import { errorMessage } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { notify } from "../state/toast";
import { drawPoster } from "./drawPoster";
import { loadFont, type PosterFont, systemFont } from "./fonts";
import { type PosterData, preparePoster } from "./posterData";
import type { Quote } from "./quote";
import type { Theme } from "./themes";

/** Prepares the quote once, and draws it again for every theme and font. The former image stays until the next is ready. */
export function usePoster(quote: Quote, theme: Theme, font: PosterFont) {
  const [data, setData] = useState<PosterData>();
  const [drawn, setDrawn] = useState<{ image: string; font: PosterFont }>();
  const [error, setError] = useState<string>();

  useEffect(() => {
    preparePoster(quote).then(setData, (failure) => setError(errorMessage(failure)));
  }, [quote]);

  useEffect(() => {
    if (!data) return undefined;
    let wanted = true;
    async function draw(poster: PosterData) {
      const { zh, title, show } = poster;
      // The names that stand in for a missing show are drawn in the same font.
      const loaded = await loadFont(font, `${zh}${title}${show}${translate("播客摘句")}${translate("播客")}…`);
      if (!wanted) return;
      if (!loaded) notify(translate("字体没有加载成功，先用系统字体"));
      const image = await drawPoster(poster, theme, loaded ? font : systemFont);
      if (wanted) setDrawn({ image, font });
    }
    draw(data).catch((failure) => setError(errorMessage(failure)));
    return () => {
      wanted = false;
    };
  }, [data, theme, font]);

  return {
    title: data?.title,
    image: drawn?.image,
    loadingFont: Boolean(font.stylesheet) && drawn?.font !== font,
    error,
  };
}
