CREATE TABLE tabDIYTable69 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F519 varchar(30) NULL,
	F520 nvarchar(100) NULL,
	F521 nvarchar(100) NULL,
	F522 nvarchar(20) NULL,
	F523 float NULL,
	F524 datetime NULL,
	F525 datetime NULL
)

Create CLUSTERED Index tabDIYTable69_ID on tabDIYTable69(ID,iOrd)
