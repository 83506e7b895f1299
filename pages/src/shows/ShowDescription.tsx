import { useEffect, useMemo, useRef, useState } from "react";
import { translate } from "../i18n/translate";
import { Button } from "../ui/Button";
import { classes } from "../ui/classes";
import { plainText, truncate } from "../ui/text";
import { useTitleTranslation } from "../ui/titleTranslation";

const longestDescription = 1500;

export function ShowDescription({ html }: { html: string }) {
  const text = useMemo(() => truncate(plainText(html), longestDescription), [html]);
  const translation = useTitleTranslation(text);
  const [expanded, setExpanded] = useState(false);
  const [showsOriginal, setShowsOriginal] = useState(false);
  const [isCut, setIsCut] = useState(false);
  const paragraph = useRef<HTMLParagraphElement>(null);
  const shown = (!showsOriginal && translation) || text;

  useEffect(() => {
    const element = paragraph.current;
    if (!element || !shown) return undefined;
    const observer = new ResizeObserver(() => setIsCut(element.scrollHeight > element.clientHeight));
    observer.observe(element);
    return () => observer.disconnect();
  }, [shown]);

  if (!text) return null;
  return (
    <>
      <p ref={paragraph} className={classes(!expanded && "line-clamp")}>
        {shown}
      </p>
      <div className="row">
        {(isCut || expanded) && (
          <Button small variant="link" onClick={() => setExpanded(!expanded)}>
            {translate(expanded ? "收起" : "展开")}
          </Button>
        )}
        {translation && (
          <Button small variant="link" onClick={() => setShowsOriginal(!showsOriginal)}>
            {translate(showsOriginal ? "看中文" : "查看原文")}
          </Button>
        )}
      </div>
    </>
  );
}
