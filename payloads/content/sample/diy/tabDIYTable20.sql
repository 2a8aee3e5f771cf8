CREATE TABLE tabDIYTable20 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F213 varchar(30) NULL,
	F214 nvarchar(100) NULL,
	F215 nvarchar(100) NULL,
	F216 nvarchar(50) NULL,
	F217 datetime NULL,
	F218 float NULL,
	F219 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable20_ID on tabDIYTable20(ID,iOrd)
