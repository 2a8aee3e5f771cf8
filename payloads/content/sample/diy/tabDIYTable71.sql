CREATE TABLE tabDIYTable71 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F533 varchar(30) NULL,
	F534 nvarchar(100) NULL,
	F535 nvarchar(100) NULL,
	F536 nvarchar(20) NULL,
	F537 float NULL,
	F538 float NULL
)

Create CLUSTERED Index tabDIYTable71_ID on tabDIYTable71(ID,iOrd)
