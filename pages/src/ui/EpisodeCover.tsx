import { youtube } from "../bridge/addresses";
import type { Episode } from "../bridge/records";
import { useApp } from "../state/appStore";
import { showNameOf } from "../state/episodes";
import { Cover } from "./Cover";

/** The episode's own picture, else its video's still, else its show's: many feeds give only that. */
export function EpisodeCover({ episode, className }: { episode: Episode; className?: string }) {
  const { cover, videoId, showId, title } = episode;
  const shows = useApp((state) => state.shows);
  const fallback = videoId ? youtube.still(videoId, "mq") : shows.find(({ id }) => id === showId)?.cover;
  return <Cover className={className} src={cover} fallbackSrc={fallback} title={showNameOf(episode) || title} />;
}
