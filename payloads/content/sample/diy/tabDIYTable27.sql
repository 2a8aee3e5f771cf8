CREATE TABLE tabDIYTable27 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F265 varchar(30) NULL,
	F266 nvarchar(100) NULL,
	F267 nvarchar(100) NULL,
	F268 nvarchar(20) NULL,
	F269 float NULL,
	F270 float NULL,
	F271 float NULL,
	F272 float NULL,
	F273 datetime NULL
)

Create CLUSTERED Index tabDIYTable27_ID on tabDIYTable27(ID,iOrd)
