import { Search } from "lucide-react";
import { useEffect, useMemo } from "react";
import type { Episode, Transcript } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { useSetting } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import { notifyError } from "../../state/toast";
import { IconButton } from "../../ui/Button";
import { Segmented } from "../../ui/Choices";
import { classes } from "../../ui/classes";
import { Illustration } from "../../ui/Illustration";
import { useActiveLine } from "../activeLine";
import { displayModes } from "../displayMode";
import { Line } from "../lines/Line";
import { LineList } from "../lines/LineList";
import { StatusLine } from "../lines/StatusLine";
import { needsTranslation } from "../transcriptLanguage";
import { useEntry } from "../transcriptStore";
import { loadTranslationState } from "../translation/translationState";
import { ModelMenu } from "./ModelMenu";
import { SearchRow } from "./SearchRow";
import { sourceLabel } from "./status";
import { TrackPicker } from "./TrackPicker";
import { TranslationStatus } from "./TranslationStatus";
import { type LineSearch, useLineSearch } from "./useLineSearch";
import { useTranslationStarter } from "./useTranslationStarter";
import "./TranscriptView.css";

interface Props {
  episode: Episode;
  transcript: Transcript;
}

export function TranscriptView({ episode, transcript }: Props) {
  const translation = useEntry("translations", episode.id);
  const search = useLineSearch(transcript.segments, translation?.items);
  const starter = useTranslationStarter(episode, transcript);
  const foreign = needsTranslation(transcript);

  useEffect(() => {
    loadTranslationState(episode.id, transcript.segments.length).catch(notifyError);
  }, [episode.id, transcript]);

  return (
    <>
      <StatusLine>
        {foreign ? (
          <>
            <ModeControl />
            <TranslationStatus source={transcript.source} translation={translation} starter={starter} />
          </>
        ) : (
          <>
            <span className="badge">{sourceLabel(transcript.source)}</span>
            <span className="spacer" />
          </>
        )}
        <div className="transcript-tools">
          {transcript.source.startsWith("youtube") && <TrackPicker episode={episode} transcript={transcript} />}
          <IconButton icon={Search} label={translate("搜索文稿（⌘F）")} onClick={search.open} />
          {foreign && starter.modelUsable && <ModelMenu episodeId={episode.id} onRetranslate={starter.retranslate} />}
        </div>
      </StatusLine>
      {search.isOpen && <SearchRow search={search} />}
      <Lines
        episode={episode}
        transcript={transcript}
        search={search}
        failed={Boolean(starter.error ?? translation?.error)}
      />
    </>
  );
}

function ModeControl() {
  return (
    <Segmented
      label={translate("字幕显示（快捷键 C）")}
      options={displayModes.map(({ value, label }) => ({ value, label: translate(label) }))}
      value={useSetting("subtitleMode")}
      onChange={(subtitleMode) => saveSettings({ subtitleMode }).catch(notifyError)}
    />
  );
}

/** Apart from the view, so that the status line is not drawn again with every line that is spoken. */
function Lines({
  episode,
  transcript,
  search: { query, hits, hit },
  failed,
}: Props & { search: LineSearch; failed: boolean }) {
  const { segments } = transcript;
  const translation = useEntry("translations", episode.id);
  const chosenMode = useSetting("subtitleMode");
  const mode = needsTranslation(transcript) ? chosenMode : "original";
  const active = useActiveLine(episode.id, segments);
  const all = useMemo(() => [...segments.keys()], [segments]);
  const expected = translation?.running || !failed;

  function drawLine(index: number) {
    const item = translation?.items[index] ?? null;
    const segment = segments[index];
    return (
      segment && (
        <Line
          key={index}
          episodeId={episode.id}
          segment={segment}
          translation={item}
          pending={expected && item === null}
          mode={mode}
          query={query}
          active={index === active}
          hit={index === hit}
        />
      )
    );
  }

  return query ? (
    <LineList key={query} lines={hits} centre={hit} drawLine={drawLine} />
  ) : (
    <LineList lines={all} centre={active} yieldsToWheel drawLine={drawLine}>
      <EndMarker reached={active >= 0 && active === segments.length - 1} />
    </LineList>
  );
}

function EndMarker({ reached }: { reached: boolean }) {
  return (
    <div className={classes("transcript-end", reached && "reached")}>
      <Illustration drawing="headphones" width={48} />
      {reached && <small>{translate("到最后一句了，耳朵辛苦了")}</small>}
    </div>
  );
}
