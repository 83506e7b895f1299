import { Bookmark, Globe, PanelRightOpen, SquareArrowOutUpRight } from "lucide-react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { toggleFavorite, useIsFavorite } from "../player/queue";
import { isVideo } from "../player/video/embeddedEngine";
import { openOnYoutube } from "../player/video/watchPage";
import { isPlayable, showNameOf } from "../state/episodes";
import { togglePanel, useLayout } from "../state/layoutStore";
import { IconButton } from "../ui/Button";
import { openLink } from "../ui/ExternalLink";
import { formatDuration, formatRelativeDate, joinFacts } from "../ui/format";
import { useTitleTranslation } from "../ui/titleTranslation";
import { DownloadButton } from "./DownloadButton";
import "./EpisodeHeader.css";

export function EpisodeHeader({ episode }: { episode: Episode }) {
  const panelOpen = useLayout((layout) => layout.panelOpen);
  const favorite = useIsFavorite(episode.id);
  const translatedTitle = useTitleTranslation(episode.title);
  const facts = joinFacts(
    showNameOf(episode),
    formatRelativeDate(episode.published),
    episode.duration ? formatDuration(episode.duration) : null,
  );
  return (
    <header className="ep-header">
      <p className="ep-facts ellipsis muted">{facts}</p>
      <div className="ep-actions">
        {!panelOpen && (
          <IconButton icon={PanelRightOpen} label={translate("显示字幕栏（⌘\\）")} onClick={togglePanel} />
        )}
        <IconButton
          icon={Bookmark}
          className="favorite-button"
          label={translate(favorite ? "取消收藏" : "收藏这一集")}
          aria-pressed={favorite}
          onClick={() => toggleFavorite(episode)}
        />
        {isPlayable(episode) && <DownloadButton episode={episode} />}
        <SourceButton episode={episode} />
      </div>
      <hgroup>
        <h1>{translatedTitle ?? episode.title}</h1>
        {translatedTitle && (
          <p className="ellipsis muted" title={episode.title}>
            {episode.title}
          </p>
        )}
      </hgroup>
    </header>
  );
}

function SourceButton({ episode }: { episode: Episode }) {
  const { link } = episode;
  if (isVideo(episode)) {
    return (
      <IconButton
        icon={SquareArrowOutUpRight}
        label={translate("在 YouTube 打开（从当前位置继续）")}
        onClick={() => openOnYoutube(episode)}
      />
    );
  }
  return link && <IconButton icon={Globe} label={translate("节目网页")} onClick={() => openLink(link)} />;
}
