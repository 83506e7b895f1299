import { deferText } from "../i18n/translate";

/** In the order of their chips. */
export const categories = [
  deferText("柏岩精读"),
  deferText("AI 前沿"),
  deferText("AI 工程"),
  deferText("创业投资"),
  deferText("产品与增长"),
  deferText("科技评论"),
  deferText("中文播客"),
  deferText("人文社科"),
  deferText("个人成长"),
] as const;

export type Category = (typeof categories)[number];

export interface CatalogueRow {
  id: string;
  title: string;
  zh: string;
  /** The hosts. */
  by: string;
  /** The name of its YouTube channel, where that differs from the title. */
  channel?: string;
  intro: string;
  /** The link to subscribe or preview. */
  input: string;
  cover?: string;
  topics: Category[];
  video?: boolean;
  /** The maker's edition of a show, with Chinese titles, long articles and transcripts. */
  deep?: boolean;
}

export const publicRows: CatalogueRow[] = [
  {
    id: "dwarkesh",
    title: "Dwarkesh Podcast",
    zh: deferText("Dwarkesh 访谈"),
    by: "Dwarkesh Patel",
    intro: deferText("做足功课的长访谈，追问 AI、科学与历史"),
    input: "https://api.substack.com/feed/podcast/69345.rss",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/af/6f/48/af6f4828-86a2-d4c3-b998-de2af1fdc8c0/mza_949624848217027907.jpg/600x600bb.jpg",
    topics: ["AI 前沿", "人文社科"],
  },
  {
    id: "lex-fridman",
    title: "Lex Fridman Podcast",
    zh: deferText("Lex Fridman 播客"),
    by: "Lex Fridman",
    intro: deferText("一聊就是几小时，关于智能、意识与人"),
    input: "https://lexfridman.com/feed/podcast/",
    topics: ["AI 前沿", "人文社科"],
  },
  {
    id: "cognitive-revolution",
    title: "The Cognitive Revolution",
    zh: deferText("认知革命"),
    by: "Nathan Labenz",
    intro: deferText("每周和研究者、创业者拆解最新的 AI 进展"),
    input: "https://feeds.megaphone.fm/RINTP3108857801",
    topics: ["AI 前沿", "AI 工程"],
  },
  {
    id: "no-priors",
    title: "No Priors",
    zh: deferText("没有先验"),
    by: "Sarah Guo, Elad Gil",
    intro: deferText("两位投资人对话走在最前面的 AI 创始人"),
    input: "https://feeds.megaphone.fm/nopriors",
    topics: ["AI 前沿", "创业投资"],
  },
  {
    id: "latent-space",
    title: "Latent Space: The AI Engineer Podcast",
    zh: deferText("潜空间"),
    by: "swyx, Alessio",
    intro: deferText("给 AI 工程师听的：模型、智能体与基础设施"),
    input: "https://api.substack.com/feed/podcast/1084089.rss",
    topics: ["AI 工程", "AI 前沿"],
  },
  {
    id: "practical-ai",
    title: "Practical AI",
    zh: deferText("实用 AI"),
    by: "Dan Whitenack",
    intro: deferText("少谈概念，多谈怎么把 AI 真正用起来"),
    input:
      "https://feeds.transistor.fm/practical-ai-machine-learning-data-science-llm",
    topics: ["AI 工程"],
  },
  {
    id: "acquired",
    title: "Acquired",
    zh: deferText("Acquired 商业史"),
    by: "Ben Gilbert, David Rosenthal",
    intro: deferText("一期讲透一家伟大公司的来路与打法"),
    input: "https://feeds.transistor.fm/acquired",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/a8/e1/de/a8e1deff-9f88-4e55-a541-b0dc793c0cdc/mza_11539673419613154037.jpg/600x600bb.jpg",
    topics: ["创业投资", "产品与增长"],
  },
  {
    id: "all-in",
    title: "All-In with Chamath, Jason, Sacks & Friedberg",
    zh: deferText("All-In 圆桌"),
    by: "Chamath, Jason, Sacks, Friedberg",
    channel: "All-In Podcast",
    intro: deferText("四位硅谷老友，争论科技、市场与时局"),
    input: "https://rss.libsyn.com/shows/254861/destinations/1928300.xml",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts124/v4/c7/d2/92/c7d292ea-44b3-47ff-2f5e-74fa5b23db6c/mza_7005270671777648882.png/600x600bb.jpg",
    topics: ["创业投资", "科技评论"],
  },
  {
    id: "a16z",
    title: "The a16z Show",
    zh: deferText("a16z 播客"),
    by: "a16z",
    intro: deferText("从风投的视角，看技术把世界带向哪里"),
    input: "https://feeds.simplecast.com/JGE3yC0V",
    topics: ["创业投资", "科技评论"],
  },
  {
    id: "lenny",
    title: "Lenny's Podcast: Product | Career | Growth",
    zh: deferText("Lenny 的产品课"),
    by: "Lenny Rachitsky",
    intro: deferText("顶尖产品人讲增长、团队与职业选择"),
    input: "https://api.substack.com/feed/podcast/10845.rss",
    topics: ["产品与增长", "个人成长"],
  },
  {
    id: "hard-fork",
    title: "Hard Fork",
    zh: deferText("硬分叉"),
    by: "The New York Times",
    intro: deferText("两位科技记者，轻松聊一周的科技大事"),
    input: "https://feeds.simplecast.com/6HKOhNgS",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/de/c5/20/dec52092-6be0-9007-875c-6aa8e690a905/mza_12490014444602578825.jpg/600x600bb.jpg",
    topics: ["科技评论", "AI 前沿"],
  },
  {
    id: "pivot",
    title: "Pivot",
    zh: deferText("Pivot 科技辣评"),
    by: "Kara Swisher, Scott Galloway",
    intro: deferText("不留情面地点评科技巨头、商业与政治"),
    input: "https://feeds.megaphone.fm/pivot",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/13/22/39/1322397a-976e-3c8f-7764-91cc38d0dd70/mza_12130189257448841692.jpeg/600x600bb.jpg",
    topics: ["科技评论"],
  },
  {
    id: "vergecast",
    title: "The Vergecast",
    zh: deferText("The Verge 播客"),
    by: "The Verge",
    intro: deferText("新设备、大公司，以及它们怎样改变生活"),
    input: "https://feeds.megaphone.fm/vergecast",
    topics: ["科技评论"],
  },
  {
    id: "ezra-klein",
    title: "The Ezra Klein Show",
    zh: deferText("Ezra Klein 对话"),
    by: "Ezra Klein",
    intro: deferText("把政治与社会的难题，耐心地谈深一层"),
    input: "https://feeds.simplecast.com/kEKXbjuJ",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/9d/ca/35/9dca35d8-e7d2-7e4f-63b5-c2ff4973a3f5/mza_16891544429738729361.jpg/600x600bb.jpg",
    topics: ["人文社科"],
  },
  {
    id: "rest-is-history",
    title: "The Rest Is History",
    zh: deferText("余下皆历史"),
    by: "Goalhanger",
    intro: deferText("两位历史学家，把往事讲得妙趣横生"),
    input: "https://feeds.megaphone.fm/GLT4787413333",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/12/e4/4e/12e44e6e-f250-0621-75c4-668fda6c48a3/mza_9347628783012573828.jpg/600x600bb.jpg",
    topics: ["人文社科"],
  },
  {
    id: "hidden-brain",
    title: "Hidden Brain",
    zh: deferText("隐藏的大脑"),
    by: "Shankar Vedantam",
    intro: deferText("用故事和心理学，解释我们为什么这样做"),
    input: "https://feeds.simplecast.com/kwWc0lhf",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/e2/18/b8/e218b838-b790-3a33-441f-c3772d9abbbf/mza_6896085647855199484.jpg/600x600bb.jpg",
    topics: ["人文社科", "个人成长"],
  },
  {
    id: "huberman",
    title: "Huberman Lab",
    zh: deferText("休伯曼实验室"),
    by: "Andrew Huberman",
    intro: deferText("神经科学家讲睡眠、专注与健康"),
    input: "https://feeds.megaphone.fm/hubermanlab",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/9a/d3/19/9ad31912-0b5a-a16e-2d7c-9fd074698b9c/mza_8994222203629500925.jpg/600x600bb.jpg",
    topics: ["个人成长"],
  },
  {
    id: "diary-of-a-ceo",
    title: "The Diary Of A CEO with Steven Bartlett",
    zh: deferText("CEO 日记"),
    by: "Steven Bartlett",
    channel: "The Diary Of A CEO",
    intro: deferText("请各行的顶尖人物，坦白讲成败与内心"),
    input: "https://rss2.flightcast.com/xmsftuzjjykcmqwolaqn6mdn",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/69/af/0d/69af0ddd-1e0f-7ae3-c84b-88f18e31ad0c/mza_14445920128472365296.png/600x600bb.jpg",
    topics: ["个人成长"],
  },
  {
    id: "street-talk",
    title: "Machine Learning Street Talk",
    zh: deferText("机器学习街谈"),
    by: "Tim Scarfe",
    intro: deferText("硬核的技术对谈，直抵智能的本质"),
    input: "https://www.youtube.com/@MachineLearningStreetTalk",
    topics: ["AI 前沿"],
    video: true,
  },
  {
    id: "ai-explained",
    title: "AI Explained",
    zh: deferText("AI 解读"),
    by: "AI Explained",
    intro: deferText("读完论文再开口，冷静评估每个新模型"),
    input: "https://www.youtube.com/@aiexplained-official",
    topics: ["AI 前沿", "科技评论"],
    video: true,
  },
  {
    id: "deepmind",
    title: "Google DeepMind",
    zh: deferText("谷歌 DeepMind"),
    by: "Google DeepMind",
    intro: deferText("研究者亲自讲实验室里正在发生的事"),
    input: "https://www.youtube.com/@Google_DeepMind",
    topics: ["AI 前沿"],
    video: true,
  },
  {
    id: "anthropic",
    title: "Anthropic",
    zh: deferText("Anthropic 官方频道"),
    by: "Anthropic",
    intro: deferText("模型研究、安全与开发实践的一手分享"),
    input: "https://www.youtube.com/@anthropic-ai",
    topics: ["AI 前沿", "AI 工程"],
    video: true,
  },
  {
    id: "ai-engineer",
    title: "AI Engineer",
    zh: deferText("AI 工程师大会"),
    by: "AI Engineer",
    intro: deferText("一线团队的大会演讲与动手工作坊"),
    input: "https://www.youtube.com/@aiDotEngineer",
    topics: ["AI 工程"],
    video: true,
  },
  {
    id: "pragmatic-engineer",
    title: "The Pragmatic Engineer",
    zh: deferText("务实的工程师"),
    by: "Gergely Orosz",
    intro: deferText("大厂和创业公司里，软件究竟怎么做出来"),
    input: "https://www.youtube.com/@pragmaticengineer",
    topics: ["AI 工程"],
    video: true,
  },
  {
    id: "y-combinator",
    title: "Y Combinator",
    zh: deferText("YC 创业课"),
    by: "Y Combinator",
    intro: deferText("从想法到融资，给早期创始人的直白建议"),
    input: "https://www.youtube.com/@ycombinator",
    topics: ["创业投资", "产品与增长"],
    video: true,
  },
  {
    id: "zhang-xiaojun",
    title: "张小珺Jùn｜商业访谈录",
    zh: deferText("张小珺商业访谈录"),
    by: "张小珺",
    intro: deferText("与科技和商业的关键人物做深度长谈"),
    input: "https://feed.xyzfm.space/dk4yh3pkpjp3",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/e6/74/44/e674449c-c2ac-50c4-0099-7e37c330e6c5/mza_16442776193352459849.png/600x600bb.jpg",
    topics: ["中文播客", "AI 前沿", "创业投资"],
  },
  {
    id: "silicon-valley-101",
    title: "硅谷101",
    zh: deferText("硅谷101"),
    by: "泓君",
    intro: deferText("身在硅谷，讲清前沿技术和它背后的生意"),
    input: "https://feeds.fireside.fm/sv101/rss",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts126/v4/96/d6/82/96d682e0-e42f-d8bf-68c3-c18ff9c20c8f/mza_15727650922171364471.jpg/600x600bb.jpg",
    topics: ["中文播客", "科技评论", "AI 前沿"],
  },
  {
    id: "whats-next",
    title: "What's Next｜科技早知道",
    zh: deferText("科技早知道"),
    by: "丁教, Yaxian",
    intro: deferText("放眼全球，早一步看懂科技趋势"),
    input: "https://feeds.fireside.fm/guiguzaozhidao/rss",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts116/v4/f8/99/2a/f8992af8-b391-a6e9-72a2-dda4c223ace8/mza_3325716517235553759.jpg/600x600bb.jpg",
    topics: ["中文播客", "科技评论"],
  },
  {
    id: "late-talk",
    title: "晚点聊 LateTalk",
    zh: deferText("晚点聊"),
    by: "晚点 LatePost",
    intro: deferText("商业记者带来的一手科技访谈"),
    input: "https://www.xiaoyuzhoufm.com/podcast/61933ace1b4320461e91fd55",
    topics: ["中文播客", "AI 前沿", "科技评论"],
  },
  {
    id: "crossing",
    title: "十字路口Crossing",
    zh: deferText("十字路口"),
    by: "Koji",
    intro: deferText("寻找 AI 时代里正在行动的创业者"),
    input: "https://www.xiaoyuzhoufm.com/podcast/60502e253c92d4f62c2a9577",
    topics: ["中文播客", "创业投资", "AI 前沿"],
  },
  {
    id: "forty-two",
    title: "42章经",
    zh: deferText("42章经"),
    by: "曲凯",
    intro: deferText("和聪明人聊创业、投资与认知"),
    input: "https://www.xiaoyuzhoufm.com/podcast/648b0b641c48983391a63f98",
    topics: ["中文播客", "创业投资"],
  },
  {
    id: "ai-alchemy",
    title: "AI炼金术",
    zh: deferText("AI炼金术"),
    by: "徐文浩, 任鑫",
    intro: deferText("两位创业者复盘怎么把 AI 做成产品"),
    input: "https://www.xiaoyuzhoufm.com/podcast/63e9ef4de99bdef7d39944c8",
    topics: ["中文播客", "AI 工程", "产品与增长"],
  },
  {
    id: "luan-fan-shu",
    title: "乱翻书",
    zh: deferText("乱翻书"),
    by: "潘乱",
    intro: deferText("互联网亲历者的圆桌，复盘产品与公司"),
    input: "https://feed.xyzfm.space/yxuruh3f9mc4",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts122/v4/ea/72/29/ea722999-7d8f-bec9-4cbf-a5eb055bdc53/mza_6606904668877953006.jpg/100x100bb.jpg",
    topics: ["中文播客", "科技评论", "产品与增长"],
  },
  {
    id: "san-wu-huan",
    title: "三五环",
    zh: deferText("三五环"),
    by: "刘飞",
    intro: deferText("和从业者聊产品、行业与工作的选择"),
    input: "https://proxy.wavpub.com/35huan.xml",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts126/v4/6e/d0/de/6ed0dedb-d782-a562-e40b-043ce20441d3/mza_5066303992234991879.jpeg/100x100bb.jpg",
    topics: ["中文播客", "产品与增长"],
  },
  {
    id: "ban-na-tie",
    title: "半拿铁 | 商业沉浮录",
    zh: deferText("半拿铁"),
    by: "刘飞, 潇磊",
    intro: deferText("像说书一样，讲商业世界的起起落落"),
    input: "https://proxy.wavpub.com/caffebreve.xml",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts112/v4/95/33/4d/95334de1-1492-1ab0-aa7b-8f246bf89bde/mza_10728614257690800956.jpeg/600x600bb.jpg",
    topics: ["中文播客", "创业投资"],
  },
  {
    id: "crazy-capital",
    title: "疯投圈",
    zh: deferText("疯投圈"),
    by: "黄海, Rio",
    intro: deferText("用投资人的眼光，拆解消费与商业模式"),
    input: "https://crazy.capital/feed",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts115/v4/e8/d8/8e/e8d88ed9-b12c-b8d9-5e5d-25682f72c182/mza_4966428153200416701.png/600x600bb.jpg",
    topics: ["中文播客", "创业投资", "产品与增长"],
  },
  {
    id: "business-as-it-is",
    title: "商业就是这样",
    zh: deferText("商业就是这样"),
    by: "Tiller, 约小亚",
    intro: deferText("从身边的现象出发，讲明白商业常识"),
    input: "https://www.xiaoyuzhoufm.com/podcast/6022a180ef5fdaddc30bb101",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/81/00/a1/8100a107-d5d0-025b-0467-ab14e5e84463/mza_8338424597865304845.jpeg/600x600bb.jpg",
    topics: ["中文播客", "创业投资"],
  },
  {
    id: "luo-yonghao",
    title: "罗永浩的十字路口",
    zh: deferText("罗永浩的十字路口"),
    by: "罗永浩",
    intro: deferText("与时代浪潮中的人物，长谈人生的选择"),
    input: "https://feed.xyzfm.space/wmnkvmrpwuww",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/79/45/99/794599ee-b368-ad32-08c1-10fb8da1ab96/mza_4122156040194880124.png/600x600bb.jpg",
    topics: ["中文播客", "科技评论", "人文社科"],
  },
  {
    id: "zhi-xing",
    title: "知行小酒馆",
    zh: deferText("知行小酒馆"),
    by: "雨白",
    intro: deferText("聊投资，更聊怎样把日子过好"),
    input: "https://feed.xyzfm.space/j8yp8gxkmgqr",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts112/v4/b3/96/fc/b396fcc5-6e2b-d34e-8d3d-c849c43b6215/mza_4090324763067558601.jpeg/600x600bb.jpg",
    topics: ["中文播客", "个人成长"],
  },
  {
    id: "wu-ren-zhi-xiao",
    title: "无人知晓",
    zh: deferText("无人知晓"),
    by: "孟岩",
    intro: deferText("慢慢地谈那些没有标准答案的事"),
    input: "https://feed.xyzfm.space/ypn9dydpbxpc",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts125/v4/99/76/95/99769525-5b7f-b1f4-3d11-b669ad4d0f71/mza_7503501950013528617.jpeg/600x600bb.jpg",
    topics: ["中文播客", "个人成长"],
  },
  {
    id: "zong-heng-si-hai",
    title: "纵横四海",
    zh: deferText("纵横四海"),
    by: "携隐Melody",
    intro: deferText("花几个小时，陪你把一本好书读透"),
    input: "https://www.ximalaya.com/album/67531569.xml",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/df/b4/e4/dfb4e432-0769-9506-09a9-f01fa4b7852d/mza_16915193939148219302.jpeg/600x600bb.jpg",
    topics: ["中文播客", "个人成长"],
  },
  {
    id: "left-right",
    title: "忽左忽右",
    zh: deferText("忽左忽右"),
    by: "JustPod",
    intro: deferText("文化沙龙，聊历史与世界的冷门角落"),
    input: "https://feed.xyzfm.space/cv4bkgpuglwp",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts126/v4/57/ff/ae/57ffae55-7f91-adfe-b34b-e5621f6a4f75/mza_14365442965271077171.png/600x600bb.jpg",
    topics: ["中文播客", "人文社科"],
  },
  {
    id: "sheng-dong-ji-xi",
    title: "声东击西",
    zh: deferText("声东击西"),
    by: "徐涛",
    intro: deferText("带着记者的好奇心，看不一样的世界"),
    input: "https://feeds.fireside.fm/shengdongjixi/rss",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts221/v4/34/fe/fd/34fefd10-2039-380d-7015-dbc28b79f625/mza_7380566725793754773.jpg/600x600bb.jpg",
    topics: ["中文播客", "人文社科"],
  },
  {
    id: "wen-hua-you-xian",
    title: "文化有限",
    zh: deferText("文化有限"),
    by: "杨大壹, 超哥, 星光",
    intro: deferText("三个朋友，每周分享一本书或一部作品"),
    input: "https://s1.proxy.wavpub.com/weknownothing.xml",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts211/v4/80/9d/72/809d724d-e1f2-bb68-3da7-cfb4f821ddf9/mza_869025148758774393.jpg/600x600bb.jpg",
    topics: ["中文播客", "人文社科"],
  },
  {
    id: "stochastic-volatility",
    title: "随机波动StochasticVolatility",
    zh: deferText("随机波动"),
    by: "Zhiqi, Shiye",
    intro: deferText("女性媒体人主持的泛文化对谈"),
    input: "https://feeds.fireside.fm/stovol/rss",
    cover:
      "https://is1-ssl.mzstatic.com/image/thumb/Podcasts113/v4/a7/38/33/a7383380-6228-6a13-cf35-0488e2155deb/mza_4307002624117949781.jpg/100x100bb.jpg",
    topics: ["中文播客", "人文社科"],
  },
];
