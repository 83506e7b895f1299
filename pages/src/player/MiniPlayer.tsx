import type { Episode } from "../bridge/records";
import { useApp } from "../state/appStore";
import { showNameOf } from "../state/episodes";
import { useLayout } from "../state/layoutStore";
import { openEpisode } from "../state/navigation";
import { EpisodeCover } from "../ui/EpisodeCover";
import { ProgressBar } from "../ui/ProgressBar";
import { useTitleTranslation } from "../ui/titleTranslation";
import { PlayButton } from "./PlayButton";
import "./MiniPlayer.css";

const margin = 24;

/** Keeps an audio episode at hand away from its page. A video has the floating dock for that. */
export function MiniPlayer() {
  const episode = useApp((state) => state.current);
  const shownEpisodeId = useApp(({ view }) => (view.kind === "episode" ? view.id : null));
  const panelWidth = useLayout(({ panel, panelOpen }) => (panelOpen ? panel : 0));
  if (!episode || episode.videoId || episode.id === shownEpisodeId) return null;
  return (
    <div
      className="mini-player floating-card"
      style={{ "--mini-right": `${margin + (shownEpisodeId ? panelWidth : 0)}px` }}
    >
      <PlayButton />
      <EpisodeCover episode={episode} />
      <Summary episode={episode} />
    </div>
  );
}

function Summary({ episode }: { episode: Episode }) {
  const title = useTitleTranslation(episode.title) ?? episode.title;
  return (
    <button type="button" className="mini-player-text" onClick={() => openEpisode(episode)}>
      <strong className="ellipsis">{title}</strong>
      <small className="ellipsis muted">{showNameOf(episode)}</small>
      <LiveProgress />
    </button>
  );
}

function LiveProgress() {
  return <ProgressBar share={useApp(({ time, length }) => (length > 0 ? Math.floor(time) / length : 0))} />;
}
