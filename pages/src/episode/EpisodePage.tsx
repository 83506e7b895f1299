import { type ReactNode, useCallback, useEffect, useMemo, useState } from "react";
import type { Episode } from "../bridge/records";
import { TopBar } from "../home/TopBar";
import { translate } from "../i18n/translate";
import { isCurrent, replaceCurrent } from "../player/playback";
import { useLayout } from "../state/layoutStore";
import { useTranscriptUpkeep } from "../subtitles/useTranscriptUpkeep";
import { classes } from "../ui/classes";
import { LoadFailure } from "../ui/LoadFailure";
import { Skeleton } from "../ui/Loading";
import { useLoad } from "../ui/useAnswer";
import { EpisodeHeader } from "./EpisodeHeader";
import { fetchEpisode, initialMedium, type Medium, offerToPlayer, servedAs } from "./opening";
import { PlayerArea } from "./PlayerArea";
import { ShowNotes } from "./ShowNotes";
import { SidePanel } from "./SidePanel";
import "./EpisodePage.css";

export default function EpisodePage({ id }: { id: string }) {
  const { answer: episode, failure, retry } = useLoad(useCallback(() => fetchEpisode(id), [id]));
  return (
    <Columns>
      {episode ? (
        <OpenedEpisode episode={episode} />
      ) : (
        <div className="ep-left">
          <TopBar />
          {failure ? <LoadFailure failure={failure} retry={retry} /> : <EpisodeSkeleton />}
        </div>
      )}
    </Columns>
  );
}

/** Apart from the page, so that dragging the splitter draws nothing inside it again. */
function Columns({ children }: { children: ReactNode }) {
  const width = useLayout(({ panel, panelOpen }) => (panelOpen ? panel : 0));
  return (
    <div className={classes("ep-body", width === 0 && "panel-collapsed")} style={{ "--panel-w": `${width}px` }}>
      {children}
    </div>
  );
}

function OpenedEpisode({ episode }: { episode: Episode }) {
  const [medium, setMedium] = useState(() => initialMedium(episode));
  const served = useMemo(() => servedAs(episode, medium), [episode, medium]);
  useTranscriptUpkeep(episode);

  useEffect(() => offerToPlayer(servedAs(episode, initialMedium(episode))), [episode]);

  function switchMedium(next: Medium) {
    setMedium(next);
    if (isCurrent(episode.id)) replaceCurrent(servedAs(episode, next));
  }

  return (
    <>
      <div className="ep-left">
        <TopBar />
        <article className="ep-content">
          <EpisodeHeader episode={episode} />
          <PlayerArea episode={episode} served={served} onSwitchMedium={switchMedium} />
          <ShowNotes episode={episode} served={served} />
        </article>
      </div>
      <SidePanel episode={episode} served={served} />
    </>
  );
}

function EpisodeSkeleton() {
  return (
    <div className="ep-content" role="status" aria-label={translate("正在打开")}>
      <Skeleton width="30%" />
      <Skeleton width="75%" height={26} />
      <Skeleton height="auto" aspectRatio="16 / 9" borderRadius={12} />
      <Skeleton width="90%" />
      <Skeleton width="60%" />
    </div>
  );
}
