import type { Texts } from "../tables";

// The sidebar, the top bar, the home view and its lists.
export default {
  首页: ["Home", "ホーム", "首頁"],
  发现: ["Discover", "見つける", "探索"],
  添加节目: ["Add a show", "番組を追加", "新增節目"],
  还没有订阅: ["No subscriptions yet", "まだ登録がありません", "還沒有訂閱"],
  "{name} · 点击查看，决定是否订阅": [
    "{name} · Have a look before you subscribe",
    "{name} · 内容を見てから登録できます",
    "{name} · 點一下查看，決定是否訂閱",
  ],
  "收起为图标（⌘B）": ["Collapse to icons (⌘B)", "アイコン表示にする（⌘B）", "收合為圖示（⌘B）"],
  "展开侧栏（⌘B）": ["Expand sidebar (⌘B)", "サイドバーを展開（⌘B）", "展開側欄（⌘B）"],
  展开侧栏: ["Expand sidebar", "サイドバーを展開", "展開側欄"],
  收起侧栏: ["Collapse sidebar", "サイドバーを折りたたむ", "收合側欄"],
  "粘贴 YouTube / 小宇宙 / 播客链接，或搜索节目名": [
    "Paste a YouTube, Xiaoyuzhou or podcast link, or search shows",
    "YouTube / 小宇宙 / ポッドキャストのリンクか番組名を入力",
    "貼上 YouTube / 小宇宙 / 播客連結，或搜尋節目名稱",
  ],
  "试试搜索「Acquired」": ["Try searching for “Acquired”", "「Acquired」と検索してみましょう", "試試搜尋「Acquired」"],
  "粘贴一个 YouTube 视频链接，直接看双语字幕": [
    "Paste a YouTube link to watch with bilingual subtitles",
    "YouTube のリンクを貼ると二か国語字幕で見られます",
    "貼上一個 YouTube 影片連結，直接看雙語字幕",
  ],
  回车订阅: ["Enter to subscribe", "Enter で登録", "按 Enter 訂閱"],
  "按 ⌘L 搜索": ["Press ⌘L to search", "⌘L で検索", "按 ⌘L 搜尋"],
  "没有找到，换个关键词试试": [
    "Nothing found. Try other words",
    "見つかりません。別のキーワードをお試しください",
    "沒有找到，換個關鍵字試試",
  ],
  正在准备: ["Preparing", "準備中", "正在準備"],
  正在生成字幕: ["Transcribing", "字幕を作成中", "正在產生字幕"],
  更新: ["Update", "更新", "更新"],
  "有新版本，点击更新": [
    "A new version is out. Click to update",
    "新しいバージョンがあります。クリックして更新",
    "有新版本，點一下更新",
  ],
  "设置，有新版本": ["Settings, a new version is out", "設定（新しいバージョンがあります）", "設定，有新版本"],
  磁带模式已开启: ["Tape mode is on", "カセットモードをオンにしました", "錄音帶模式已開啟"],
  磁带模式已关闭: ["Tape mode is off", "カセットモードをオフにしました", "錄音帶模式已關閉"],

  // The first start
  "欢迎使用 Vorlane": ["Welcome to Vorlane", "Vorlane へようこそ", "歡迎使用 Vorlane"],
  "正在为你准备几档精选节目…": [
    "Getting a few hand-picked shows ready for you…",
    "おすすめの番組を準備しています…",
    "正在為你準備幾檔精選節目…",
  ],
  "已经为你订阅了 {n} 档精选节目，点任意一集就有双语字幕。": [
    "You now follow {n} hand-picked shows. Open any episode for bilingual subtitles.",
    "おすすめの {n} 番組を登録しました。どのエピソードも二か国語字幕で楽しめます。",
    "已經為你訂閱了 {n} 檔精選節目，點任意一集就有雙語字幕。",
  ],
  "精选节目没有订阅成功，请检查网络或代理。": [
    "Our picks couldn't be added. Check your network or proxy.",
    "おすすめの番組を登録できませんでした。ネットワークかプロキシを確認してください。",
    "精選節目沒有訂閱成功，請檢查網路或代理伺服器。",
  ],
  "想听自己的？": ["Have favorites of your own?", "いつもの番組も聴きますか？", "想聽自己的？"],
  "导入 YouTube / 小宇宙订阅": [
    "Import from YouTube or Xiaoyuzhou",
    "YouTube / 小宇宙から取り込む",
    "匯入 YouTube / 小宇宙訂閱",
  ],
  发现更多节目: ["Discover more shows", "ほかの番組を見つける", "探索更多節目"],

  // Home
  继续收听: ["Continue listening", "続きを聴く", "繼續收聽"],
  继续播放: ["Resume", "続きから再生", "繼續播放"],
  "还剩 {left} 分钟": ["{left} min left", "残り {left} 分", "還剩 {left} 分鐘"],
  接下来听: ["Up next", "次に聴く", "接下來聽"],
  "全部 · 收藏 {n}": ["All · {n} favorited", "すべて · お気に入り {n}", "全部 · 收藏 {n}"],
  最新单集: ["Latest episodes", "最新のエピソード", "最新單集"],
  查看全部: ["See all", "すべて見る", "查看全部"],
  加载更多: ["Load more", "さらに読み込む", "載入更多"],
  还没有订阅节目: ["You don't follow any shows yet", "登録した番組はまだありません", "還沒有訂閱節目"],
  "从精选里挑几档好节目，字幕会自动准备好": [
    "Pick a few from our selection; subtitles take care of themselves",
    "おすすめから番組を選ぶと、字幕は自動で用意されます",
    "從精選裡挑幾檔好節目，字幕會自動準備好",
  ],
  去发现节目: ["Discover shows", "番組を見つける", "去探索節目"],
  为你推荐: ["For you", "あなたへのおすすめ", "為你推薦"],
  "因为你在听「{name}」": ["Because you listen to “{name}”", "「{name}」を聴いているあなたに", "因為你在聽「{name}」"],
  订阅节目: ["Your shows", "登録中の番組", "訂閱節目"],

  // Next up and downloads
  最近播放: ["Recently played", "最近の再生", "最近播放"],
  收藏: ["Favorites", "お気に入り", "收藏"],
  "全部播放（{n} 集）": ["Play all ({n})", "すべて再生（{n} 本）", "全部播放（{n} 集）"],
  "清空待播（{n}）": ["Clear the queue ({n})", "再生待ちを消去（{n}）", "清空待播（{n}）"],
  还没有收藏: ["No favorites yet", "お気に入りはまだありません", "還沒有收藏"],
  "在单集页点书签按钮收藏，之后可以在这里按顺序连着听": [
    "Bookmark episodes on their page, then play them here one after another",
    "エピソードのページでブックマークすると、ここで順番に聴けます",
    "在單集頁點書籤按鈕收藏，之後可以在這裡按順序連著聽",
  ],
  全部删除: ["Delete all", "すべて削除", "全部刪除"],
  "删除全部已下载的音频？": [
    "Delete all downloaded audio?",
    "ダウンロードした音声をすべて削除しますか？",
    "刪除全部已下載的音訊？",
  ],
  "字幕、精读和收听进度都会保留。": [
    "Subtitles, deep reads and your progress are kept.",
    "字幕、精読、再生位置は残ります。",
    "字幕、精讀和收聽進度都會保留。",
  ],
  "{n} 集 · 占用 {size} · 没有网络也能听": [
    "{n} saved · {size} · Plays without a network",
    "{n} 本 · {size} 使用 · オフラインでも聴けます",
    "{n} 集 · 佔用 {size} · 沒有網路也能聽",
  ],
  "在单集页点下载按钮，就能离线收听": [
    "Use the download button on an episode's page to listen offline",
    "エピソードのページでダウンロードすると、オフラインで聴けます",
    "在單集頁點下載按鈕，就能離線收聽",
  ],
  还没有下载: ["No downloads yet", "ダウンロードはまだありません", "還沒有下載"],
  "喜欢的单集存到本机，出门没网也能接着听": [
    "Keep episodes on this computer and listen wherever you are",
    "好きなエピソードを保存すれば、電波がなくても続きを聴けます",
    "喜歡的單集存到本機，出門沒網路也能接著聽",
  ],
} satisfies Texts;
